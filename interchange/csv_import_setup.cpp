/*
 * Settles how a CSV statement will be read, and which sections of a statement file belong to one
 * import. CsvSetupFor looks up earlier choices under the key CsvKeyOf makes, and ChoicesOf turns a
 * confirmed setup back into what is remembered under that same key. For files with several
 * accounts, PickableStatements gives the indexes to choose from and TransactionsOfAccount takes
 * the index chosen.
 */
#include "interchange/csv_import_setup.h"

#include <algorithm>

std::string CsvKeyOf(const std::vector<CsvRow>& rows, const CsvLayout& layout) {
    if (layout.headingRow >= 0 && static_cast<size_t>(layout.headingRow) < rows.size())
        return CsvBankKey(rows[static_cast<size_t>(layout.headingRow)].fields);
    return "csv columns|" + std::to_string(rows.empty() ? 0 : rows[0].fields.size());
}

CsvSetup CsvSetupFor(const CsvFile& file, const ImportMemory& memory, int accountDateFormat) {
    CsvSetup setup;
    setup.layout = file.layout;
    setup.choices.dateFormat = accountDateFormat;
    // Made from the file's own layout before a remembered one can replace it, so the next file
    // with the same headings finds the same key.
    setup.key = CsvKeyOf(file.rows, file.layout);
    const BankChoices* kept = ChoicesFor(memory, setup.key);
    if (!kept) return setup;
    setup.remembered = true;
    setup.choices = kept->csv;
    // The date format belongs to the account, not the bank: ChoicesOf stores it as 0, and it must
    // be set again after the remembered choices overwrite it.
    setup.choices.dateFormat = accountDateFormat;
    setup.firstLine = kept->firstLine;
    const CsvLayout& c = kept->columns;
    // The transactions' rows, not the headings, tell how many columns there are.
    size_t widest = 0;
    for (size_t r = c.headingRow < 0 ? 0 : static_cast<size_t>(c.headingRow) + 1; r < file.rows.size(); ++r)
        widest = std::max(widest, file.rows[r].fields.size());
    // Columns not in use are negative and do not raise the maximum. A highest column of 4 needs a
    // row of at least 5 fields.
    const int highest =
        std::max({c.date, c.number, c.description, c.memo, c.amount, c.payment, c.deposit, c.type});
    if (IsUsableLayout(c) && static_cast<size_t>(highest) < widest &&
        (c.headingRow < 0 || static_cast<size_t>(c.headingRow) < file.rows.size())) {
        // Whether the file is an own export is a fact about this file, so it outlives the
        // remembered columns.
        const bool ownExport = setup.layout.ownExport;
        setup.layout = c;
        setup.layout.ownExport = ownExport;
    }
    return setup;
}

BankChoices ChoicesOf(const CsvSetup& setup) {
    BankChoices c;
    c.key = setup.key;
    c.csv = setup.choices;
    c.csv.dateFormat = 0;
    c.firstLine = setup.firstLine;
    c.columns = setup.layout;
    c.columns.ownExport = false;
    return c;
}

std::string StatementName(const ImportStatement& statement) {
    std::string name = statement.accountType;
    if (!statement.accountId.empty()) name += (name.empty() ? "" : " ") + statement.accountId;
    return name.empty() ? "an unnamed account" : name;
}

std::string StatementsKey(const std::vector<ImportStatement>& statements) {
    std::string bank, accounts;
    for (const ImportStatement& s : statements) {
        if (bank.empty()) bank = s.bankId;
        accounts += (accounts.empty() ? "" : ",") + StatementName(s);
    }
    return StatementBankKey(bank, accounts);
}

std::vector<size_t> PickableStatements(const std::vector<ImportStatement>& statements) {
    std::vector<size_t> picks;
    for (size_t i = 0; i < statements.size(); ++i) {
        if (statements[i].transactions.empty()) continue;
        bool seen = false;
        // An account's index is that of its first section with transactions, as empty ones were
        // passed over above.
        for (size_t p : picks)
            seen = seen || (statements[p].accountId == statements[i].accountId &&
                            statements[p].accountType == statements[i].accountType);
        if (!seen) picks.push_back(i);
    }
    return picks;
}

std::vector<ImportedTransaction> TransactionsOfAccount(const std::vector<ImportStatement>& statements,
                                                       size_t picked) {
    std::vector<ImportedTransaction> taken;
    if (picked >= statements.size()) return taken;
    const ImportStatement& first = statements[picked];
    for (const ImportStatement& s : statements)
        if (s.accountId == first.accountId && s.accountType == first.accountType)
            taken.insert(taken.end(), s.transactions.begin(), s.transactions.end());
    return taken;
}
