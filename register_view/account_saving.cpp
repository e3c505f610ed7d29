#include "register_view/account_saving.h"

#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/account_file.h"
#include "storage/account_file_match_win.h"

namespace {
bool g_saveFailed = false;
}

bool SaveRegisterAccount() {
    bool saved = SaveAccount();
    g_saveFailed = !saved;
    return saved;
}

bool UnsavedAfterFailedSave() { return g_saveFailed; }

bool SaveRegisterAccountIfChanged() {
    // Reading the files back costs far less than writing them, and writing
    // the same bytes again only wears the stick the program lives on.
    if (!g_saveFailed && !g_Register.modified && g_Register.accountOpen) {
        g_Register.Reposition(g_Register.FocusedRow());  // as the save would
        if (AccountFilesMatchRegister(CurrentAccountPath)) return true;
    }
    return SaveRegisterAccount();
}
