/*
 * Shows a set of account texts in a table-built dialog and hands them back as edited.
 * ShowAccountInfoDialog gives its arguments to ShowTableDialog; the procedure reaches them and the
 * result through RunOf, fills the edits at the start and reads them back only on OK.
 */
#include "workflows/account_info_dialog.h"

#include "win_base/window_text.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/dialog_run.h"

namespace {
using AccountInfoDialog = DialogRun<AccountInfoDialogArgs, AccountInfoDialogResult>;

INT_PTR CALLBACK AccountInfoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = RunOf<AccountInfoDialog>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_ACCOUNT_INFO, DialogFontBold, 0);
        for (int i = 0; i < AcctInfoStringCount; ++i)
            SetDlgItemTextA(dialog, AccountInfoFirstEditId + i, state->args.texts[i].c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // Text i belongs to the edit with id AccountInfoFirstEditId + i, here as when filling,
            // so those ids must stay consecutive. The edits are read before EndDialog, while they
            // still exist.
            for (int i = 0; i < AcctInfoStringCount; ++i)
                state->result.texts[i] = WindowTextOf(GetDlgItem(dialog, AccountInfoFirstEditId + i));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

AccountInfoDialogResult ShowAccountInfoDialog(HWND owner, const AccountInfoDialogArgs& args) {
    return ShowTableDialog<AccountInfoDialogResult>(owner, DLG_ACCOUNT_INFO, AccountInfoProc, args);
}
