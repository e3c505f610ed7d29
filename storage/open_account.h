#pragma once
// The account a main window shows: its file, the header, the ledger, the
// description index, the side-file texts and the save state.  Made by open,
// create and restore; the main window owns it and passes it down by reference.
#include <string>

#include "core/description_index.h"
#include "core/register.h"
#include "core/undo_history.h"
#include "storage/account_data.h"
#include "storage/acct_info.h"
#include "storage/app_paths.h"

struct Account {
    Account() = default;
    Account(const Account&) = delete;
    Account& operator=(const Account&) = delete;

    char path[PathBufferSize] = "new";  // "new" while no file is chosen
    ACCOUNTDATA header{};
    Register ledger;
    DescriptionIndex descriptions;
    AcctInfoTexts info;  // the side file's seven texts
    // Undo and Redo of its saved changes; it lasts while the account is open.
    UndoHistory history;
    // The last save failed: until a later one succeeds the ledger stays
    // modified, or the unsaved change would be forgotten.
    bool saveFailed = false;
};
