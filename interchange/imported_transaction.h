#pragma once
// A transaction read from a bank's file, before it becomes a register record.
#include <string>
#include <vector>

struct ImportedTransaction {
    std::string dateKey;         // yyyymmdd
    std::string number;          // check number as the file gives it, may be empty
    std::string description;     // in the register's code page, not yet cut
    long long cents = 0;         // deposit positive, payment negative
    int line = 0;                // where the transaction starts in the file (1-based)
    std::string bankId;          // OFX FITID, may be empty
    bool amountRounded = false;  // the file had more than two decimals
    std::string note;            // what reading it changed (an amount rounded to cents), for the preview
};

// A line of the file the reader left out, and why.
struct ImportNote {
    int line = 0;
    std::string text;
};

// One account's section of a file: an OFX statement (STMTRS, CCSTMTRS,
// INVSTMTRS) or a QIF account's transactions.
struct ImportStatement {
    std::string accountId;    // OFX ACCTID; the QIF account's name
    std::string accountType;  // OFX ACCTTYPE, CREDITCARD or INVESTMENT; QIF Bank, CCard, Cash, Invst ...
    std::string bankId;       // OFX BANKID (the routing number), may be empty
    std::string currency;     // OFX CURDEF, may be empty
    bool hasLedgerBalance = false;
    long long ledgerCents = 0;  // OFX LEDGERBAL
    std::string ledgerDateKey;  // yyyymmdd, may be empty
    std::vector<ImportedTransaction> transactions;
};

// What a reader gives back: the transactions, or a message naming the line
// that stopped it (and then no transactions at all).  OFX and QIF readers
// also give every section they found; transactions are then those of the
// first section that holds any, with the later sections of that same account.
struct ImportReading {
    bool ok = false;
    std::string message;
    std::vector<ImportedTransaction> transactions;
    std::vector<ImportStatement> statements;
    std::vector<ImportNote> leftOut;
    // How the file's dates and amounts were read, and whether the file itself
    // told (else the account's date format or the likelier mark was taken).
    int dateFormat = -1;  // 0 MM/DD/YY .. 3 YY/DD/MM; -1 when the reader decides none
    bool dateOrderTold = false;
    char decimalMark = '.';
    bool decimalMarkTold = false;
};

// The transactions an import takes while it cannot ask which statement: those
// of the first section that holds any, and of the later sections with the same
// account id and type (a bank that splits a period), in file order.
std::vector<ImportedTransaction> TransactionsToImport(const std::vector<ImportStatement>& statements);

// What the import says when TransactionsToImport left sections of other
// accounts out; empty when it took every transaction.
std::string LeftOutSectionsNote(const ImportReading& reading);

ImportReading ImportFailure(const std::string& message);
ImportReading ImportFailureAt(int line, const std::string& message);

// Reads a transaction's date and amount texts (amountRounded set as
// ReadImportAmount tells); false with reading's failure naming the line when
// either cannot be taken.
bool TakeDateAndAmount(const std::string& dateText, const std::string& amountText, int dateFormat, int line,
                       ImportedTransaction& into, ImportReading& reading, char decimalMark = '.');
// Reads an amount text into into.cents (amountRounded and a note for the
// preview when it had more decimals); false with reading's failure naming the line.
bool TakeAmount(const std::string& amountText, int line, ImportedTransaction& into, ImportReading& reading,
                char decimalMark = '.');
// The message when an amount is not within the entry limit; empty when it is.
std::string AmountLimitProblem(const std::string& amountText, long long cents);
