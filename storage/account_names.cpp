/*
 * Decides from names alone which files are accounts, how they sort and which name a new one gets.
 * FurtherAccountNames filters a folder listing and sorts it with ListsBefore; FirstFreeAccountName
 * tries numbered candidates against the caller's probe. Names are matched without regard to letter
 * case.
 */
#include "storage/account_names.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr size_t ExtensionLength = 4;  // ".CKB"

// toupper is undefined for negative values, which a plain char above 127 can be, hence the cast.
char Upper(char c) { return (char)std::toupper((unsigned char)c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool SameFileName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

bool HasAccountExtension(const std::string& fileName) {
    if (fileName.size() <= ExtensionLength) return false;
    return SameFileName(fileName.substr(fileName.size() - ExtensionLength), ".CKB");
}

bool IsSideFileName(const std::string& fileName) {
    if (!HasAccountExtension(fileName)) return false;
    // HasAccountExtension guarantees at least five characters, so the index is valid. Only the
    // last stem letter counts: "TAXI.CKB" is also taken for a side file.
    return Upper(fileName[fileName.size() - ExtensionLength - 1]) == 'I';
}

std::string SideFileName(const std::string& fileName) {
    if (fileName.size() < ExtensionLength) return fileName + "I";
    return fileName.substr(0, fileName.size() - ExtensionLength) + "I" +
           fileName.substr(fileName.size() - ExtensionLength);
}

// Digit runs are compared without leading zeros, first by length and then digit by digit, so no
// run is too long to handle. For "CHECK2" and "CHECK10" the lengths 1 and 2 decide.
bool ListsBefore(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t i0 = i, j0 = j;
            while (i0 < a.size() && a[i0] == '0') i0++;
            while (j0 < b.size() && b[j0] == '0') j0++;
            size_t i1 = i0, j1 = j0;
            while (i1 < a.size() && IsDigit(a[i1])) i1++;
            while (j1 < b.size() && IsDigit(b[j1])) j1++;
            if (i1 - i0 != j1 - j0) return i1 - i0 < j1 - j0;
            int c = a.compare(i0, i1 - i0, b, j0, j1 - j0);
            if (c != 0) return c < 0;
            i = i1;
            j = j1;
            continue;
        }
        char ca = Upper(a[i]), cb = Upper(b[j]);
        if (ca != cb) return (unsigned char)ca < (unsigned char)cb;
        i++;
        j++;
    }
    if ((i < a.size()) != (j < b.size())) return j < b.size();
    // Reached by names equal so far, such as "CHECK02" and "CHECK2"; the byte order puts "CHECK02"
    // first. Identical names give false, as std::sort requires.
    return a < b;
}

std::vector<std::string> FurtherAccountNames(const std::vector<std::string>& folderNames,
                                             const std::vector<std::string>& knownNames) {
    std::vector<std::string> result;
    for (const auto& name : folderNames) {
        if (!HasAccountExtension(name) || IsSideFileName(name)) continue;
        bool known = std::any_of(knownNames.begin(), knownNames.end(),
                                 [&](const std::string& k) { return SameFileName(k, name); });
        // Names differing only in case are listed once, in the first spelling found.
        bool listed =
            std::any_of(result.begin(), result.end(), [&](const std::string& r) { return SameFileName(r, name); });
        if (!known && !listed) result.push_back(name);
    }
    std::sort(result.begin(), result.end(), ListsBefore);
    return result;
}

std::string CandidateAccountName(int n) { return "CHECK" + std::to_string(n) + ".CKB"; }

// If CHECK1.CKB exists and CHECK2I.CKB is an account file, the result is CHECK3.CKB.
std::string FirstFreeAccountName(const FolderProbe& probe) {
    for (int n = 1; n <= MaxAccountNumber; n++) {
        std::string name = CandidateAccountName(n);
        if (IsSideFileName(name) || probe.exists(name)) continue;
        // A leftover side file is read by the new account; an account file
        // in that place would be overwritten by it.
        if (probe.isAccountFile(SideFileName(name))) continue;
        return name;
    }
    return "";
}
