#pragma once
// What imports into an account leave behind for the next one: the bank ids of
// the transactions taken, the last statement imported, and the choices each
// bank's files were read with.  Kept beside the account as rows of text.
#include <string>
#include <vector>

#include "interchange/csv_layout.h"

// A transaction imported with a bank id (OFX FITID), as the register got it.
struct RememberedImport {
    std::string bankId;
    std::string dateKey;  // yyyymmdd
    long long cents = 0;  // deposit positive
};

// A register record as an import left it: its date and amount.
struct ImportedRecordValues {
    std::string dateKey;  // yyyymmdd
    long long cents = 0;
};

// The statement the last import came from, and the register's records of
// its transactions (those imported, and those found already there).
struct LastImportedStatement {
    bool known = false;
    std::string accountId, accountType, bankId, currency;
    bool hasLedgerBalance = false;
    long long ledgerCents = 0;
    std::string ledgerDateKey;  // may be empty
    std::vector<ImportedRecordValues> records;
};

// How the files of one bank were read, keyed by the file's heading row (CSV)
// or its bank and account ids (OFX, QIF).
struct BankChoices {
    std::string key;
    CsvChoices csv;  // dateFormat unused: the account's own is taken each time
    CsvFirstLine firstLine = CsvFirstLine::Detect;
    CsvLayout columns;      // as the column step left them; not usable: found from the file
    std::string statement;  // the statement picked: "type id"
};

struct ImportMemory {
    std::vector<RememberedImport> imported;
    LastImportedStatement last;
    std::vector<BankChoices> banks;
};

using TextRows = std::vector<std::vector<std::string>>;

TextRows ImportMemoryRows(const ImportMemory& memory);
// False with problem naming the row (0-based in badRow) that cannot be read;
// rows of a kind this version does not know are passed over.
bool ImportMemoryFromRows(const TextRows& rows, ImportMemory& memory, std::string& problem, size_t& badRow);

// The remembered choices for a key; null when there are none.
const BankChoices* ChoicesFor(const ImportMemory& memory, const std::string& key);
// Keeps the choices for their key, in place of earlier ones.
void RememberChoices(ImportMemory& memory, const BankChoices& choices);

// The keys the choices are kept under.
std::string CsvBankKey(const std::vector<std::string>& headings);
std::string StatementBankKey(const std::string& bankId, const std::string& accountId);
