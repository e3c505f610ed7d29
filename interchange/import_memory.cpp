/*
 * Turns an ImportMemory into rows of text and back, and looks up or replaces the choices kept for
 * a bank. The first field of a row decides how ImportMemoryFromRows reads the rest, so the writing
 * and reading sides must agree on each kind's word, field count and field order. Statement records
 * belong to the statement row before them, which is why ImportMemoryRows writes that row first.
 * Choices loaded from rows go through RememberChoices, so a key is held once.
 */
#include "interchange/import_memory.h"

#include <cerrno>
#include <cstdlib>

#include "interchange/import_values.h"

namespace {
// The first field of a row says what it holds.
const char* const ImportedRow = "imported";
const char* const StatementRow = "statement";
const char* const ChoicesRow = "choices";
const char* const StatementRecordRow = "statement record";

std::string Number(long long value) { return std::to_string(value); }

// The whole text must be a number: "12x" leaves end on the x and fails. strtoll reports overflow
// through errno but does not clear it on success, hence the reset before the call. value may be
// changed even when the result is false.
bool ReadNumber(const std::string& text, long long& value) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && *end == '\0';
}

// The range is checked on the long long, before narrowing, so a huge number cannot wrap into the
// allowed range. value is left alone on failure.
bool ReadInt(const std::string& text, int low, int high, int& value) {
    long long v = 0;
    if (!ReadNumber(text, v) || v < low || v > high) return false;
    value = static_cast<int>(v);
    return true;
}

// Checks the form only, eight digits; month and day are not held against a calendar.
bool IsDateKey(const std::string& text) {
    return text.size() == 8 && text.find_first_not_of("0123456789") == std::string::npos;
}

// The columns of a layout, in a fixed order.
int* LayoutColumn(CsvLayout& layout, int i) {
    // This order is the order of the fields in a saved choices row. ChoicesFields and ReadChoices
    // both go through it, so moving an entry would load rows saved earlier into the wrong columns.
    int* columns[] = {&layout.date,    &layout.number,  &layout.description, &layout.memo,      &layout.amount,
                      &layout.payment, &layout.deposit, &layout.type,        &layout.headingRow};
    return columns[i];
}
// Must equal the number of entries in the array above. It also sets the length of a choices row, 7
// + 9 = 16 fields, so a change makes ReadChoices refuse rows saved before it.
constexpr int LayoutColumns = 9;

// Fields 0 to 5 are the kind, key and reading choices, 6 to 14 the columns, and 15 the statement
// picked. A decimal mark of 0 becomes an empty field, which ReadChoices turns back into 0.
std::vector<std::string> ChoicesFields(const BankChoices& c) {
    std::vector<std::string> row = {ChoicesRow,
                                    c.key,
                                    Number(c.csv.dateOrder),
                                    c.csv.decimalMark ? std::string(1, c.csv.decimalMark) : std::string(),
                                    c.csv.paymentsPositive ? "1" : "0",
                                    Number(static_cast<int>(c.firstLine))};
    // LayoutColumn hands out pointers that can be written through, so it needs a copy of the const
    // layout.
    CsvLayout layout = c.columns;
    for (int i = 0; i < LayoutColumns; ++i) row.push_back(Number(*LayoutColumn(layout, i)));
    row.push_back(c.statement);
    return row;
}

// Each failing return uses the comma operator: problem is set, then false is returned. c may be
// half filled by then, so the caller reads into a local and stores it only on success.
bool ReadChoices(const std::vector<std::string>& row, BankChoices& c, std::string& problem) {
    if (row.size() != 7 + LayoutColumns)
        return problem = "a choices row has " + Number(row.size()) + " fields.", false;
    c.key = row[1];
    int firstLine = 0, positive = 0;
    if (!ReadInt(row[2], -1, 3, c.csv.dateOrder)) return problem = "the date order is not 0 to 3.", false;
    if (!(row[3].empty() || row[3] == "." || row[3] == ","))
        return problem = "the decimal mark is not a point or a comma.", false;
    c.csv.decimalMark = row[3].empty() ? 0 : row[3][0];
    if (!ReadInt(row[4], 0, 1, positive)) return problem = "the sign choice is not 0 or 1.", false;
    c.csv.paymentsPositive = positive == 1;
    if (!ReadInt(row[5], 0, 2, firstLine)) return problem = "the first-line choice is not 0 to 2.", false;
    c.firstLine = static_cast<CsvFirstLine>(firstLine);
    for (int i = 0; i < LayoutColumns; ++i)
        if (!ReadInt(row[6 + i], -1, 1 << 20, *LayoutColumn(c.columns, i)))
            return problem = "a column number cannot be read.", false;
    c.statement = row[6 + LayoutColumns];
    return true;
}
}  // namespace

TextRows ImportMemoryRows(const ImportMemory& memory) {
    TextRows rows;
    if (memory.last.known) {
        const LastImportedStatement& s = memory.last;
        // An empty balance field means that there was no ledger balance, which keeps it distinct
        // from a balance of "0".
        rows.push_back({StatementRow, s.accountId, s.accountType, s.bankId, s.currency,
                        s.hasLedgerBalance ? Number(s.ledgerCents) : std::string(), s.ledgerDateKey});
        for (const ImportedRecordValues& r : s.records)
            rows.push_back({StatementRecordRow, r.dateKey, Number(r.cents)});
    }
    for (const BankChoices& c : memory.banks) rows.push_back(ChoicesFields(c));
    for (const RememberedImport& r : memory.imported)
        rows.push_back({ImportedRow, r.bankId, r.dateKey, Number(r.cents)});
    return rows;
}

// Stops at the first bad row, with badRow on it and memory holding what was read up to there. On
// success badRow equals rows.size().
bool ImportMemoryFromRows(const TextRows& rows, ImportMemory& memory, std::string& problem, size_t& badRow) {
    memory = ImportMemory();
    for (badRow = 0; badRow < rows.size(); ++badRow) {
        const std::vector<std::string>& row = rows[badRow];
        // An empty row gets an empty kind, matches no branch and is passed over.
        const std::string kind = row.empty() ? std::string() : row[0];
        if (kind == ImportedRow) {
            RememberedImport r;
            if (row.size() != 4) return problem = "an imported row has " + Number(row.size()) + " fields.", false;
            r.bankId = row[1];
            r.dateKey = row[2];
            if (r.bankId.empty()) return problem = "an imported row has no bank id.", false;
            if (!IsDateKey(r.dateKey))
                return problem = "the date \"" + Visible(r.dateKey) + "\" is not yyyymmdd.", false;
            if (!ReadNumber(row[3], r.cents))
                return problem = "the amount \"" + Visible(row[3]) + "\" is not cents.", false;
            memory.imported.push_back(r);
        } else if (kind == StatementRow) {
            LastImportedStatement& s = memory.last;
            // A later statement row replaces the earlier one together with its records.
            s = LastImportedStatement();
            if (row.size() != 7) return problem = "a statement row has " + Number(row.size()) + " fields.", false;
            s.known = true;
            s.accountId = row[1];
            s.accountType = row[2];
            s.bankId = row[3];
            s.currency = row[4];
            s.hasLedgerBalance = !row[5].empty();
            if (s.hasLedgerBalance && !ReadNumber(row[5], s.ledgerCents))
                return problem = "the balance \"" + Visible(row[5]) + "\" is not cents.", false;
            s.ledgerDateKey = row[6];
            if (!s.ledgerDateKey.empty() && !IsDateKey(s.ledgerDateKey))
                return problem = "the date \"" + Visible(s.ledgerDateKey) + "\" is not yyyymmdd.", false;
        } else if (kind == StatementRecordRow) {
            ImportedRecordValues r;
            if (row.size() != 3)
                return problem = "a statement record row has " + Number(row.size()) + " fields.", false;
            // memory was reset at the start, so known can only come from a statement row of these
            // same rows.
            if (!memory.last.known) return problem = "a statement record row comes before its statement.", false;
            r.dateKey = row[1];
            if (!IsDateKey(r.dateKey))
                return problem = "the date \"" + Visible(r.dateKey) + "\" is not yyyymmdd.", false;
            if (!ReadNumber(row[2], r.cents))
                return problem = "the amount \"" + Visible(row[2]) + "\" is not cents.", false;
            memory.last.records.push_back(r);
        } else if (kind == ChoicesRow) {
            BankChoices c;
            if (!ReadChoices(row, c, problem)) return false;
            RememberChoices(memory, c);
        }
    }
    return true;
}

// The pointer leads into memory.banks, so it must not be used after RememberChoices has added an
// entry, as the vector may have moved.
const BankChoices* ChoicesFor(const ImportMemory& memory, const std::string& key) {
    for (const BankChoices& c : memory.banks)
        if (c.key == key) return &c;
    return nullptr;
}

void RememberChoices(ImportMemory& memory, const BankChoices& choices) {
    for (BankChoices& c : memory.banks)
        if (c.key == choices.key) {
            c = choices;
            return;
        }
    memory.banks.push_back(choices);
}

// Headings "date" and "amount" give "csv|date|amount"; the same headings in another order give
// another key.
std::string CsvBankKey(const std::vector<std::string>& headings) {
    std::string key = "csv";
    for (const std::string& h : headings) key += "|" + Lowercase(Trimmed(h));
    return key;
}

// The leading word keeps these keys apart from the ones CsvBankKey makes.
std::string StatementBankKey(const std::string& bankId, const std::string& accountId) {
    return "statement|" + bankId + "|" + accountId;
}
