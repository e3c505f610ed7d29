/*
 * Lets the user pick one backup from a list and hands back its index. ShowRestoreBackupDialog
 * passes the entries in; RestoreListProc reaches them and the result through RunOf, fills the
 * list, and on OK or a double click stores the selected line's number before it ends the dialog.
 */
#include "workflows/restore_backup_dialog.h"

#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/dialog_run.h"
#include "workflows/restore_backup.h"

namespace {
using RestoreBackupDialog = DialogRun<RestoreBackupDialogArgs, RestoreBackupDialogResult>;

INT_PTR CALLBACK RestoreListProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* choice = RunOf<RestoreBackupDialog>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG: {
        PrepareDialog(dialog, DLG_RESTORE_BACKUP, DialogFontBold, 0);
        HWND list = GetDlgItem(dialog, BackupListId);
        INT stops[] = {56, 120};
        SendMessageA(list, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(stops));
        // Added in the order of entries, since a line's number is returned as the index of its
        // entry.
        for (const auto& entry : choice->args.entries)
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(BackupListLine(entry).c_str()));
        SendMessageA(list, LB_SETCURSEL, 0, 0);
        SetFocus(list);
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case BackupListId:
            if (HIWORD(wParam) != LBN_DBLCLK) return TRUE;
            [[fallthrough]];
        case IDOK: {
            LRESULT index = SendDlgItemMessageA(dialog, BackupListId, LB_GETCURSEL, 0, 0);
            // Without a selection LB_GETCURSEL gives LB_ERR and picked becomes -1, which callers
            // must check before indexing.
            choice->result.picked = index == LB_ERR ? -1 : static_cast<int>(index);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

}  // namespace

RestoreBackupDialogResult ShowRestoreBackupDialog(HWND owner, const RestoreBackupDialogArgs& args) {
    return ShowTableDialog<RestoreBackupDialogResult>(owner, DLG_RESTORE_BACKUP, RestoreListProc, args);
}
