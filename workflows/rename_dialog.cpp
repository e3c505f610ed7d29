/*
 * Shows the current account name and asks for a new one, touching no account itself.
 * ShowRenameDialog passes its arguments to RenameProc through the shared dialog run, and OK stores
 * the typed name in that run's result. An empty name is refused and the dialog stays open.
 */
#include "workflows/rename_dialog.h"

#include "storage/account_data.h"
#include "win_base/message_box.h"
#include "win_base/window_text.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/dialog_run.h"

namespace {
constexpr int NameMaxLength = static_cast<int>(AccountNameSize) - 1;

using RenameDialog = DialogRun<RenameDialogArgs, RenameDialogResult>;

INT_PTR CALLBACK RenameProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Given the message and lParam as well, because the state is already used during
    // WM_INITDIALOG.
    auto* state = RunOf<RenameDialog>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_RENAME, DialogFontBold, 0);
        SetDlgItemTextA(dialog, RenameOldNameId, state->args.currentName.c_str());
        SendDlgItemMessageA(dialog, RenameNewNameId, EM_LIMITTEXT, NameMaxLength, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            std::string typed = WindowTextOf(GetDlgItem(dialog, RenameNewNameId));
            // Keeps the result within AccountNameSize - 1 bytes whatever the field holds, since
            // the edit's limit applies only to what the user enters.
            if (typed.size() > static_cast<size_t>(NameMaxLength)) typed.resize(NameMaxLength);
            if (typed.empty()) {
                SetFocus(GetDlgItem(dialog, RenameNewNameId));
                ShowInfo("Account must have a name.", "Name Error");
                return TRUE;
            }
            // Stored before EndDialog, after the empty check, so an accepted name has at least one
            // character.
            state->result.newName = typed;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

RenameDialogResult ShowRenameDialog(HWND owner, const RenameDialogArgs& args) {
    return ShowTableDialog<RenameDialogResult>(owner, DLG_RENAME, RenameProc, args);
}
