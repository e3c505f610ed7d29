/*
 * Decides which account sections of a file are offered for import, words the note about the
 * others, and turns the date and amount texts of one transaction into an ImportedTransaction. The
 * first section that holds transactions sets the account both for the choice and for the note, so
 * the two must keep the same test. On failure the Take functions replace the caller's whole
 * ImportReading.
 */
#include "interchange/imported_transaction.h"

#include "interchange/import_values.h"

namespace {
constexpr long long EntryLimitCents = 99999999;  // 999,999.99
}

std::vector<ImportedTransaction> TransactionsToImport(const std::vector<ImportStatement>& statements) {
    std::vector<ImportedTransaction> taken;
    const ImportStatement* first = nullptr;
    for (const ImportStatement& s : statements) {
        // Sections without transactions cannot be first: with A (none), B (3), A (2) the result is
        // B's three.
        if (!first && !s.transactions.empty()) first = &s;
        if (first && s.accountId == first->accountId && s.accountType == first->accountType)
            taken.insert(taken.end(), s.transactions.begin(), s.transactions.end());
    }
    return taken;
}

namespace {
std::string SectionName(const ImportStatement& s) {
    std::string name = s.accountType;
    if (!s.accountId.empty()) name += (name.empty() ? "" : " ") + s.accountId;
    return name.empty() ? "an unnamed account" : name;
}
}  // namespace

std::string LeftOutSectionsNote(const ImportReading& reading) {
    const ImportStatement* first = nullptr;
    std::vector<std::string> left;
    size_t total = 0;
    for (const ImportStatement& s : reading.statements) {
        if (s.transactions.empty()) continue;
        if (!first) first = &s;
        if (s.accountId == first->accountId && s.accountType == first->accountType) continue;
        const size_t n = s.transactions.size();
        total += n;
        left.push_back(std::to_string(n) + (n == 1 ? " transaction of " : " transactions of ") + SectionName(s));
    }
    if (left.empty()) return std::string();
    std::string note = "The file holds transactions of more than one account. Only those of the first (" +
                       SectionName(*first) + ") are offered here; ";
    for (size_t i = 0; i < left.size(); ++i)
        note += (i == 0 ? "" : i + 1 == left.size() ? " and " : ", ") + left[i];
    // The verb follows the number of transactions, not of sections: two sections with one each
    // make a total of 2 and take "are".
    return note + (total == 1 ? " is left out." : " are left out.");
}

ImportReading ImportFailure(const std::string& message) {
    ImportReading reading;
    reading.message = message;
    return reading;
}

ImportReading ImportFailureAt(int line, const std::string& message) {
    return ImportFailure("Line " + std::to_string(line) + ": " + message);
}

std::string AmountLimitProblem(const std::string& amountText, long long cents) {
    // Both ends are allowed: 99999999 cents passes, 100000000 does not.
    if (cents <= EntryLimitCents && cents >= -EntryLimitCents) return std::string();
    return "the amount \"" + Visible(Trimmed(amountText)) + "\" is beyond the entry limit of 999,999.99.";
}

bool TakeAmount(const std::string& amountText, int line, ImportedTransaction& into, ImportReading& reading,
                char decimalMark) {
    // into.cents is written before the limit is checked, so into is not to be used after a false
    // return.
    if (!ReadImportAmount(amountText, into.cents, &into.amountRounded, decimalMark)) {
        reading = ImportFailureAt(line, "the amount \"" + Visible(Trimmed(amountText)) + "\" cannot be read.");
        return false;
    }
    std::string problem = AmountLimitProblem(amountText, into.cents);
    if (!problem.empty()) {
        reading = ImportFailureAt(line, problem);
        return false;
    }
    // Only a changed value gets the note: 12.345 does, 12.340 does not.
    if (into.amountRounded) into.note = "the amount \"" + Visible(Trimmed(amountText)) + "\" is rounded to cents";
    into.line = line;
    return true;
}

bool TakeDateAndAmount(const std::string& dateText, const std::string& amountText, int dateFormat, int line,
                       ImportedTransaction& into, ImportReading& reading, char decimalMark) {
    // The date comes first, so when both texts are bad the message names the date.
    if (!ReadImportDate(dateText, dateFormat, into.dateKey)) {
        reading = ImportFailureAt(line, ImportDateProblem(dateText));
        return false;
    }
    return TakeAmount(amountText, line, into, reading, decimalMark);
}
