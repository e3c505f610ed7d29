/*
 * Builds the dated names of backups and of kept damaged files, picks an account's backups out of a
 * folder listing, and totals the records of an account image. Recognition feeds the ordering and
 * the ordering feeds the cut, so a name that BackupDayKey refuses is never listed for removal. The
 * name functions share StemOf, whose empty result for a wrong ending becomes an empty name or key.
 * Nothing is kept between calls.
 */
#include "storage/backup_names.h"

#include <algorithm>
#include <cctype>

#include "core/money.h"
#include "storage/account_image.h"

namespace {
const char* const Extension = ".CKB";
// Must match the length of Extension, since StemOf cuts this many characters off.
constexpr size_t ExtensionLength = 4;
constexpr size_t IsoDateLength = 10;  // "2026-12-21"

std::string Upper(std::string text) {
    // The cast comes first because toupper is undefined for negative char values.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "CHECK1.CKB" -> "CHECK1"; "" without the ending.
std::string StemOf(const std::string& fileName) {
    // A bare ".CKB" has no stem; the test also keeps the subtraction below from wrapping.
    if (fileName.size() <= ExtensionLength) return {};
    if (Upper(fileName.substr(fileName.size() - ExtensionLength)) != Extension) return {};
    return fileName.substr(0, fileName.size() - ExtensionLength);
}

struct Totals {
    size_t dated = 0;
    double balance = 0.0;
};

// Counts what the register counts: a record it sets aside is in no balance.
void AddRecord(const TransRecord& record, bool shown, void* context) {
    auto* totals = static_cast<Totals*>(context);
    if (!shown) return;
    // A record without a date is left out of the count, yet its amounts still reach the balance.
    if (record.dateKey[0]) ++totals->dated;
    totals->balance = SnapToZero(record.deposit - record.payment + totals->balance);
}
}  // namespace

std::string BackupFileName(const std::string& accountFileName, const std::string& dayKey) {
    std::string stem = StemOf(accountFileName);
    if (stem.empty() || dayKey.size() != 8 || !IsDigits(dayKey)) return {};
    return stem + "-" + DayKeyAsIsoDate(dayKey) + Extension;
}

std::string DamagedOriginalName(const std::string& accountFileName, const std::string& dayKey, KeptFile which,
                                const std::vector<std::string>& folderNames) {
    std::string stem = StemOf(accountFileName);
    if (stem.empty() || dayKey.size() != 8 || !IsDigits(dayKey)) return {};
    std::string base = stem + "-damaged-" + DayKeyAsIsoDate(dayKey);
    // The "I" follows any number too: a second side file of the day ends in "-2I.CKB".
    std::string ending = which == KeptFile::SideFile ? std::string("I") + Extension : std::string(Extension);
    auto taken = [&](const std::string& name) {
        std::string upper = Upper(name);
        return std::any_of(folderNames.begin(), folderNames.end(),
                           [&](const std::string& other) { return Upper(other) == upper; });
    };
    std::string name = base + ending;
    // Ends at the first free name: with the plain name and "-2" taken, the result carries "-3".
    for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n) + ending;
    return name;
}

std::string DayKeyAsIsoDate(const std::string& dayKey) {
    // Other lengths come back unchanged, which keeps substr from throwing on short text.
    if (dayKey.size() != 8) return dayKey;
    return dayKey.substr(0, 4) + "-" + dayKey.substr(4, 2) + "-" + dayKey.substr(6, 2);
}

std::string BackupDayKey(const std::string& accountFileName, const std::string& candidate) {
    std::string stem = Upper(StemOf(accountFileName));
    std::string other = Upper(StemOf(candidate));
    // For "CHECK1" the length must be 6 + 1 + 10 = 17, so "CHECK1-2026-12-21I" (18) is refused.
    // The fixed positions read below then exist.
    if (stem.empty() || other.size() != stem.size() + 1 + IsoDateLength) return {};
    if (other.compare(0, stem.size(), stem) != 0 || other[stem.size()] != '-') return {};
    std::string date = other.substr(stem.size() + 1);
    if (date[4] != '-' || date[7] != '-') return {};
    std::string key = date.substr(0, 4) + date.substr(5, 2) + date.substr(8, 2);
    return IsDigits(key) ? key : std::string();
}

std::vector<std::string> BackupsNewestFirst(const std::string& accountFileName,
                                            const std::vector<std::string>& folderNames) {
    std::vector<std::pair<std::string, std::string>> dated;
    for (const auto& name : folderNames) {
        std::string key = BackupDayKey(accountFileName, name);
        if (!key.empty()) dated.emplace_back(key, name);
    }
    // Keys are eight digits, so text order is date order. Equal dates go by name, whatever order
    // the folder gave.
    std::sort(dated.begin(), dated.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> names;
    for (auto& entry : dated) names.push_back(entry.second);
    return names;
}

std::vector<std::string> BackupsBeyondLimit(const std::string& accountFileName,
                                            const std::vector<std::string>& folderNames, int kept) {
    std::vector<std::string> names = BackupsNewestFirst(accountFileName, folderNames);
    // A negative limit counts as zero and returns every backup; the cast below would otherwise
    // make it huge.
    if (kept < 0) kept = 0;
    if (names.size() <= static_cast<size_t>(kept)) return {};
    // With 12 backups and a limit of 10, the two oldest are returned.
    return std::vector<std::string>(names.begin() + kept, names.end());
}

BackupFigures FiguresOfAccountImage(const unsigned char* data, size_t size) {
    BackupFigures figures;
    ACCOUNTDATA header;
    Totals totals;
    figures.isAccount = ForEachStoredRecord(data, size, header, &AddRecord, &totals);
    // Records may have been added before the image was refused, so the totals are copied only
    // after this test.
    if (!figures.isAccount) return figures;
    figures.transactions = totals.dated;
    figures.endingBalance = totals.balance;
    return figures;
}
