#pragma once
// Loading and saving the "imports" file beside an account.
#include <string>

#include "storage/import_memory_file.h"
#include "storage/outcome.h"

struct ImportMemoryLoad {
    ImportMemory memory;  // empty when the file is missing or cannot be read
    bool maySave = true;  // false: saving would lose what the file holds
    Outcome message;      // what to tell the user when the file could not be read
};
// dayKey ("20270101") names the kept copy of a damaged file.
ImportMemoryLoad LoadImportMemory(const std::string& accountPath, const std::string& dayKey);
Outcome SaveImportMemory(const std::string& accountPath, const ImportMemory& memory);
