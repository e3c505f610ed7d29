#include "core/register.h"
#include "storage/account_file.h"
#include "storage/account_file_match_win.h"
#include "storage/app_paths.h"

bool AccountFilesHoldRegister() {
    // Reading the files back costs far less than writing them, and writing
    // the same bytes again only wears the stick the program lives on.
    if (!UnsavedAfterFailedSave() && !g_Register.modified && g_Register.accountOpen) {
        g_Register.Reposition(g_Register.FocusedRow());  // as the save would
        if (AccountFilesMatchRegister(CurrentAccountPath)) return true;
    }
    return false;
}
