#pragma once
// File > Import...'s steps between the file and the register: read it, ask
// for its columns or its statement when needed, preview, and give back the
// records chosen with what the account's imports file is to remember.
#include <windows.h>

#include <string>
#include <vector>

#include "core/register.h"
#include "interchange/import_memory.h"

struct ImportStepsArgs {
    HWND owner = nullptr;
    std::string path;                 // UTF-8
    const TransNode* head = nullptr;  // the open account's records
    int dateFormat = 0;               // the account's
    ImportMemory memory;              // what earlier imports into the account left
};
struct ImportStepsResult {
    bool confirmed = false;            // Import was pressed in the preview
    std::vector<TransRecord> records;  // the chosen ones, not yet in the register
    ImportMemory memory;               // to save once the records are saved
};
// Says every problem itself; nothing confirmed after a problem or a cancel.
ImportStepsResult RunImportSteps(const ImportStepsArgs& args);
