#include "workflows/password_dialog.h"

#include "win_base/window_text.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/dialog_run.h"

namespace {
// Longer entries are read whole enough to be refused with the message, not cut.
constexpr int PasswordEntryLimit = 64;

// The run refers to the result ShowPasswordDialog returns by name, which GCC
// builds in the caller's object: no copy of the typed texts is left behind
// for the caller's wipe to miss.
struct PasswordDialog {
    const PasswordDialogArgs& args;
    PasswordDialogResult& result;
};

INT_PTR CALLBACK PasswordDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = RunOf<PasswordDialog>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, state->args.index, DialogFontBold, 0);
        for (int id : {PasswordEditId, NewPasswordEditId})
            SendDlgItemMessageA(dialog, id, EM_LIMITTEXT, PasswordEntryLimit, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            state->result.first = WindowTextOf(GetDlgItem(dialog, PasswordEditId));
            if (HWND second = GetDlgItem(dialog, NewPasswordEditId)) state->result.second = WindowTextOf(second);
            // The controls must not keep the text either.
            SetDlgItemTextA(dialog, PasswordEditId, "");
            SetDlgItemTextA(dialog, NewPasswordEditId, "");
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

PasswordDialogResult ShowPasswordDialog(HWND owner, const PasswordDialogArgs& args) {
    PasswordDialogResult result;
    PasswordDialog state{args, result};
    result.confirmed =
        DialogBoxFromTable(owner, args.index, PasswordDialogProc, reinterpret_cast<LPARAM>(&state)) == IDOK;
    return result;
}
