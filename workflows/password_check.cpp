/*
 * Asks for the password in a modal dialog and loops until it is right or the user gives up. Check
 * owns the one typed buffer: PasswordEntryProc fills it through the pointer kept in DWLP_USER,
 * VerifyPassword judges it, and it is wiped before a round is left. A wrong entry leads to the
 * second dialog, where Retry starts the next round.
 */
#include "workflows/password_check.h"

#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "storage/options_file.h"
#include "workflows/options_commands.h"

namespace {
// 8 characters plus the terminating null, so 9 bytes; the buffer in Check and the read in
// PasswordEntryProc must share this size.
constexpr int TypedSize = PasswordMaxLength + 1;

INT_PTR CALLBACK PasswordEntryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        PrepareDialog(dialog, DLG_PASSWORD, DialogFontBold, 0);
        SendDlgItemMessageA(dialog, PasswordEditId, EM_LIMITTEXT, PasswordMaxLength, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            char* typed = (char*)GetWindowLongPtrA(dialog, DWLP_USER);
            GetDlgItemTextA(dialog, PasswordEditId, typed, TypedSize);
            // The edit's own copy goes too, before the dialog is destroyed.
            SetDlgItemTextA(dialog, PasswordEditId, "");
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        // Cancel clears the edit too; the default then ends the dialog.
        if (LOWORD(wParam) == IDCANCEL) SetDlgItemTextA(dialog, PasswordEditId, "");
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

INT_PTR CALLBACK PasswordIncorrectProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: PrepareDialog(dialog, DLG_PASSWORD_INCORRECT, DialogFontBold, 0); return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDRETRY) {
            EndDialog(dialog, IDRETRY);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

bool PasswordCheck::HasPassword() const { return HasPasswordSet(); }

PasswordAnswer PasswordCheck::Check(HWND owner) {
    if (!HasPassword()) return PasswordGoOn;
    char typed[TypedSize];
    for (;;) {
        SecureZeroMemory(typed, sizeof typed);
        INT_PTR ended = DialogBoxFromTable(owner, DLG_PASSWORD, PasswordEntryProc, (LPARAM)typed);
        // Anything but OK, a failed dialog included, counts as cancelled and never as a pass.
        if (ended != IDOK) {
            SecureZeroMemory(typed, sizeof typed);
            return PasswordCancelled;
        }
        typed[TypedSize - 1] = 0;
        bool right = VerifyPassword(typed);
        // Wiped before the incorrect-password dialog opens, so the text does not stay on the stack
        // while that dialog waits. SecureZeroMemory is used because the compiler may drop a plain
        // memset.
        SecureZeroMemory(typed, sizeof typed);
        if (right) return PasswordGoOn;
        if (DialogBoxFromTable(owner, DLG_PASSWORD_INCORRECT, PasswordIncorrectProc, 0) != IDRETRY)
            return PasswordQuit;
    }
}
