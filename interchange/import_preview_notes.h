#pragma once
// What the preview says about a file before anything is imported: how its
// dates and amounts were read, what reading changed, and what looks wrong
// for this account (another account or currency than earlier imports, dates
// before the opening balance).
#include <string>
#include <vector>

#include "core/register.h"
#include "interchange/import_memory.h"
#include "interchange/import_plan.h"

struct ImportPreviewFacts {
    const ImportReading* reading = nullptr;
    const ImportStatement* statement = nullptr;  // the one offered; null for a CSV
    const std::vector<ImportCandidate>* candidates = nullptr;
    LastImportedStatement earlier;  // of the account's earlier imports
    std::string openingDateKey;     // yyyymmdd of the account's opening balance, may be empty
    std::string openingDateShown;   // the same in the account's date format
};

// The date of the account's "OPENING BALANCE" record (the first one); empty when there is none.
std::string OpeningBalanceDateKey(const TransNode* head);

// Warnings first (each begins "Warning: "), then the notes; one line each.
std::vector<std::string> ImportPreviewNotes(const ImportPreviewFacts& facts);
