#pragma once
// How a CSV file is to be read: its own layout, or the choices remembered
// for the bank that writes files with its heading row, and what to remember
// after the user confirmed them.
#include <string>
#include <vector>

#include "interchange/csv_layout.h"
#include "interchange/import_memory.h"

struct CsvSetup {
    std::string key;  // what the choices are remembered under
    CsvLayout layout;
    CsvChoices choices;
    CsvFirstLine firstLine = CsvFirstLine::Detect;
    bool remembered = false;  // the choices came from an earlier import
};

// The key: the heading row's texts, or for a file without one its number of columns.
std::string CsvKeyOf(const std::vector<CsvRow>& rows, const CsvLayout& layout);

// The file's layout, with the choices remembered for its key in place of
// what was decided from the file.  A remembered layout is taken only when it
// fits the file's columns.
CsvSetup CsvSetupFor(const CsvFile& file, const ImportMemory& memory, int accountDateFormat);

// What to remember of a confirmed setup.
BankChoices ChoicesOf(const CsvSetup& setup);

// The text of the statement as the pick names it and remembers it: "CREDITCARD 4321".
std::string StatementName(const ImportStatement& statement);
// The key of a file's statements: its bank id and every account id in it.
std::string StatementsKey(const std::vector<ImportStatement>& statements);
// The sections an import may take: those with transactions, one for each
// account (a bank that splits a period gives one account in two sections).
std::vector<size_t> PickableStatements(const std::vector<ImportStatement>& statements);
// The transactions of that account's sections, in file order.
std::vector<ImportedTransaction> TransactionsOfAccount(const std::vector<ImportStatement>& statements,
                                                       size_t picked);
