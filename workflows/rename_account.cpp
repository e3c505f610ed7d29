// File > Rename Open Account: a new name for the open account, written into
// its file's header at once.
#include <windows.h>

#include <cstring>
#include <string>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/painting.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "workflows/rename_account.h"
#include "storage/account_file.h"
#include "register_view/save_account.h"

namespace {
constexpr int OldNameId = 2200;
constexpr int NewNameId = 2201;
// One byte of the header's name field is kept for the terminating zero.
constexpr int NameMaxLength = static_cast<int>(AccountNameSize) - 1;

// Carries the current name into the dialog and the new one out. newName has the size of the
// header's field, so it can be copied over it whole.
struct RenameState {
    std::string current;
    char newName[AccountNameSize];
};

INT_PTR CALLBACK RenameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = reinterpret_cast<RenameState*>(GetWindowLongPtrA(dialog, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        PrepareDialog(dialog, DLG_RENAME, DialogFontBold, 0);
        // Reads lParam because state was fetched before the pointer was stored and is still null
        // during this message.
        SetDlgItemTextA(dialog, OldNameId, reinterpret_cast<RenameState*>(lParam)->current.c_str());
        SendDlgItemMessageA(dialog, NewNameId, EM_LIMITTEXT, NameMaxLength, 0);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // Cleared first, so that no bytes of an earlier, longer entry remain behind the new
            // name when the whole array is copied into the header.
            std::memset(state->newName, 0, sizeof state->newName);
            // The count includes the terminating zero, hence the + 1.
            GetDlgItemTextA(dialog, NewNameId, state->newName, NameMaxLength + 1);
            if (!state->newName[0]) {
                SetFocus(GetDlgItem(dialog, NewNameId));
                ShowInfo("Account must have a name.", "Name Error");
                return TRUE;
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

// Puts the new name in the header, saves the account and takes the old name back if the save
// fails. With no account open it does nothing.
void RenameOpenAccount(WindowState& window) {
    ACCOUNTDATA& header = window.account.header;
    if (!window.account.ledger.accountOpen) return;
    RenameState state = {};
    // The length is bounded by the field's size, in case the name fills it without a terminating
    // zero.
    state.current.assign(header.accountName, strnlen(header.accountName, AccountNameSize));
    if (DialogBoxFromTable(g_hWndMain, DLG_RENAME, RenameProc, reinterpret_cast<LPARAM>(&state)) == IDOK) {
        // The old name is copied before the header is overwritten, as it is the only way back
        // after a failed save.
        char oldName[AccountNameSize];
        std::memcpy(oldName, header.accountName, sizeof oldName);
        std::memcpy(header.accountName, state.newName, sizeof state.newName);
        // Not saved (the save has told the user): the file still has the old
        // name, so the window keeps showing it too.
        if (!SaveShownAccount(window.grid)) std::memcpy(header.accountName, oldName, sizeof oldName);
        // Runs after both outcomes, so the title shows whichever name the header ended up with.
        SetMainTitle(g_hWndMain, &header);
    }
    window.grid.RefreshGrid(true);
}
