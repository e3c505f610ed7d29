// File > Rename Open Account: a new name for the open account, written into
// its file's header at once.
#include <windows.h>

#include <cstring>
#include <string>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/painting.h"
#include "win_base/main_window_state.h"
#include "workflows/rename_account.h"
#include "workflows/rename_dialog.h"
#include "storage/account_file.h"
#include "register_view/save_account.h"

void RenameOpenAccount(WindowState& window) {
    ACCOUNTDATA& header = window.account.header;
    if (!window.account.ledger.accountOpen) return;
    RenameDialogArgs args{std::string(header.accountName, strnlen(header.accountName, AccountNameSize))};
    RenameDialogResult renamed = ShowRenameDialog(g_hWndMain, args);
    if (renamed.confirmed) {
        char oldName[AccountNameSize];
        std::memcpy(oldName, header.accountName, sizeof oldName);
        std::memset(header.accountName, 0, sizeof header.accountName);
        std::memcpy(header.accountName, renamed.newName.data(), renamed.newName.size());
        // Not saved (the save has told the user): the file still has the old
        // name, so the window keeps showing it too.
        if (!SaveShownAccount(window.grid)) std::memcpy(header.accountName, oldName, sizeof oldName);
        SetMainTitle(g_hWndMain, &header);
    }
    window.grid.RefreshGrid(true);
}
