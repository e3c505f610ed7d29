/*
 * Words what the user should know before an import, from facts gathered by the caller.
 * ImportPreviewNotes compares the statement with the earlier one, counts the candidates that need
 * a remark and describes how dates and amounts were read. Statement, candidates and reading may
 * each be null, which leaves out their sentences. OpeningBalanceDateKey finds the date of the
 * register's opening balance record.
 */
#include "interchange/import_preview_notes.h"

#include <cstring>

#include "interchange/date_order.h"

namespace {
// The caller's two forms include the verb, so that it agrees with the count: "1 amount has", "2
// amounts have".
std::string Counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string AccountName(const std::string& id, const std::string& type) {
    if (id.empty()) return type.empty() ? "an unnamed account" : type;
    return type.empty() ? id : id + " (" + type + ")";
}
}  // namespace

// The whole description must match, so "OPENING BALANCE 2" does not count. The first such record
// in list order wins; with none the result is empty. The length limits matter because a full field
// need not end in a zero byte.
std::string OpeningBalanceDateKey(const TransNode* head) {
    for (const TransNode* n = head; n; n = n->next)
        if (std::strncmp(n->record.description, "OPENING BALANCE", sizeof n->record.description) == 0)
            return std::string(n->record.dateKey, strnlen(n->record.dateKey, 8));
    return std::string();
}

std::vector<std::string> ImportPreviewNotes(const ImportPreviewFacts& facts) {
    std::vector<std::string> warnings, notes;
    const LastImportedStatement& earlier = facts.earlier;
    if (const ImportStatement* s = facts.statement) {
        // An id or currency that is empty on either side is unknown, not different, and gives no
        // warning.
        if (earlier.known && !earlier.accountId.empty() && !s->accountId.empty() &&
            s->accountId != earlier.accountId)
            warnings.push_back("Warning: this statement is for account " +
                               AccountName(s->accountId, s->accountType) +
                               ", but earlier imports into this account came from account " +
                               AccountName(earlier.accountId, earlier.accountType) + ".");
        if (earlier.known && !earlier.currency.empty() && !s->currency.empty() && s->currency != earlier.currency)
            warnings.push_back("Warning: this statement is in " + s->currency +
                               ", but earlier imports into this account were in " + earlier.currency + ".");
    }
    size_t rounded = 0, cut = 0, early = 0;
    if (facts.candidates)
        for (const ImportCandidate& c : *facts.candidates) {
            rounded += c.incoming.amountRounded;
            cut += c.numberCut;
            // Keys in yyyymmdd form compare as text in date order: "20240131" comes before
            // "20240201". A transaction on the opening day itself is not early, and one already in
            // the register would not be added again.
            if (!facts.openingDateKey.empty() && c.incoming.dateKey < facts.openingDateKey && !c.alreadyInRegister)
                ++early;
        }
    if (early)
        warnings.push_back("Warning: " + Counted(early, "new transaction is", "new transactions are") +
                           " dated before the account's opening balance (" + facts.openingDateShown +
                           "), which may already count " + (early == 1 ? "it." : "them."));
    if (const ImportReading* r = facts.reading) {
        if (r->dateFormat >= 0)
            notes.push_back("Dates are read as " + DateOrderName(r->dateFormat) +
                            (r->dateOrderTold ? " (as the file's dates show)."
                                              : " (the file's dates fit more than one order: the account's "
                                                "date format is taken)."));
        // A decimal point that the file's own amounts prove is the ordinary case and gets no note.
        if (r->decimalMark == ',' || !r->decimalMarkTold)
            notes.push_back(std::string("Amounts are read with a decimal ") +
                            (r->decimalMark == ',' ? "comma" : "point") +
                            (r->decimalMarkTold ? " (as the file's amounts show)."
                                                : " (the file's amounts read either way)."));
    }
    if (rounded)
        notes.push_back(Counted(rounded, "amount has", "amounts have") + " more than two decimals and " +
                        (rounded == 1 ? "is" : "are") + " rounded to cents.");
    if (cut)
        notes.push_back(Counted(cut, "check number is", "check numbers are") + " longer than " +
                        std::to_string(NumberFieldLength) + " characters and " + (cut == 1 ? "is" : "are") +
                        " cut.");
    // Warnings come first, whatever order the checks ran in.
    warnings.insert(warnings.end(), notes.begin(), notes.end());
    return warnings;
}
