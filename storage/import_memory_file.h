#pragma once
// The "imports" file beside an account (docs/file-formats.md): what earlier
// imports into the account left for the next one, as interchange/import_memory.h
// has it.
#include "interchange/import_memory.h"
#include "storage/addition_file.h"

constexpr const char* ImportMemoryKind = "imports";
constexpr int ImportMemoryVersion = 1;

struct ImportMemoryRead {
    bool ok = false;
    ImportMemory memory;
    std::string problem;  // "line N: ..." when not ok
};
// From the rows of a decoded file (LoadAdditionFile's or DecodeAdditionFile's).
ImportMemoryRead ImportMemoryFromFileRows(const AdditionRows& rows);

// The statement the last import into the account came from: account id and
// type, currency, ledger balance and its date, and the register's records of
// its transactions (date and cents).  known is false when there was none or
// the rows cannot be read.
LastImportedStatement LastImportedStatementOf(const AdditionRows& rows);
