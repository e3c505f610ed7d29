#pragma once
// A transaction read from a bank's file, before it becomes a register record.
#include <string>
#include <vector>

struct ImportedTransaction {
    std::string dateKey;      // yyyymmdd
    std::string number;       // check number as the file gives it, may be empty
    std::string description;  // in the register's code page, not yet cut
    long long cents = 0;      // deposit positive, payment negative
    int line = 0;             // where the transaction starts in the file (1-based)
    std::string note;         // what reading it changed (an amount rounded to cents), for the preview
};

// A line of the file the reader left out, and why.
struct ImportNote {
    int line = 0;
    std::string text;
};

// What a reader gives back: the transactions, or a message naming the line
// that stopped it (and then no transactions at all).
struct ImportReading {
    bool ok = false;
    std::string message;
    std::vector<ImportedTransaction> transactions;
    std::vector<ImportNote> leftOut;
    // How the file's dates and amounts were read, and whether the file itself
    // told (else the account's date format or the likelier mark was taken).
    int dateFormat = -1;  // 0 MM/DD/YY .. 3 YY/DD/MM; -1 when the reader decides none
    bool dateOrderTold = false;
    char decimalMark = '.';
    bool decimalMarkTold = false;
};

ImportReading ImportFailure(const std::string& message);
ImportReading ImportFailureAt(int line, const std::string& message);

// Reads a transaction's date and amount texts; false with reading's failure
// naming the line when either cannot be taken.
bool TakeDateAndAmount(const std::string& dateText, const std::string& amountText, int dateFormat, int line,
                       ImportedTransaction& into, ImportReading& reading);
// The message when an amount is not within the entry limit; empty when it is.
std::string AmountLimitProblem(const std::string& amountText, long long cents);
