/*
 * Tells by name alone whether a file in the backup folder belongs to an account. Both names are
 * upper-cased, then the candidate is peeled: first its ending, then the account's stem and dash,
 * then a side-copy mark. What remains must be a date, or the damaged mark with a date and an
 * optional serial.
 */
#include "storage/backup_files_of_account.h"

#include <algorithm>
#include <cctype>

namespace {
constexpr size_t IsoDateLength = 10;  // "2026-12-21"

std::string Upper(std::string text) {
    // The cast matters because toupper is undefined for negative values other than EOF, which a
    // plain char above 127 can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool IsDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Checks the shape only: "2026-99-99" passes. The length test comes first, so the indexes stay in
// range.
bool IsIsoDate(const std::string& text) {
    return text.size() == IsoDateLength && text[4] == '-' && text[7] == '-' &&
           IsDigits(text.substr(0, 4) + text.substr(5, 2) + text.substr(8, 2));
}

// "CHECK1.CKB" -> "CHECK1", "" without that ending (any letter case).
std::string StemOf(const std::string& upperName) {
    return EndsWith(upperName, ".CKB") && upperName.size() > 4 ? upperName.substr(0, upperName.size() - 4)
                                                               : std::string();
}
}  // namespace

bool IsBackupFileOf(const std::string& accountFileName, const std::string& candidate) {
    std::string stem = StemOf(Upper(accountFileName));
    std::string name = Upper(candidate);
    if (stem.empty() || !(EndsWith(name, ".CKB") || EndsWith(name, ".CK~"))) return false;
    name.resize(name.size() - 4);
    // Comparing the dash along with the stem keeps "CHECK10-2026-12-21.CKB" from counting as a
    // file of CHECK1.
    if (name.size() <= stem.size() + 1 || name.compare(0, stem.size() + 1, stem + "-") != 0) return false;
    std::string rest = name.substr(stem.size() + 1);
    if (EndsWith(rest, "I")) rest.pop_back();  // a side copy
    const std::string damaged = "DAMAGED-";
    // Without the damaged mark the rest must be a date and nothing more, so "2026-12-21-DELETED1"
    // fails on its length.
    if (rest.compare(0, damaged.size(), damaged) != 0) return IsIsoDate(rest);
    rest = rest.substr(damaged.size());
    if (rest.size() < IsoDateLength || !IsIsoDate(rest.substr(0, IsoDateLength))) return false;
    std::string serial = rest.substr(IsoDateLength);  // "" or "-2", "-3"...
    // A dash with no digits after it is refused, because IsDigits is false for empty text.
    return serial.empty() || (serial[0] == '-' && IsDigits(serial.substr(1)));
}

std::vector<std::string> BackupFilesOf(const std::string& accountFileName,
                                       const std::vector<std::string>& folderNames) {
    std::vector<std::string> names;
    for (const std::string& name : folderNames)
        if (IsBackupFileOf(accountFileName, name)) names.push_back(name);
    return names;
}
