/*
 * Asks whether the statement's transactions are marked, takes the statement balance in a dialog
 * and shows the resulting comparison. BalanceCheckbook owns the text buffer; the dialog procedure
 * gets its address through lParam, keeps it in DWLP_USER and writes the entry into it. An answer
 * other than Yes, or a cancelled dialog, ends the command before anything is compared.
 */
#include "workflows/balance_checkbook.h"

#include <cstring>

#include "core/balance_result.h"
#include "core/money.h"
#include "core/register.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "workflows/account_workflows.h"

namespace {
constexpr int AmountEditId = 2120;
const char* const Caption = "Balance Checkbook";
}  // namespace

INT_PTR CALLBACK BalanceAmountDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_BALANCE, DialogFontBold, 0);
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SendDlgItemMessageA(dialog, AmountEditId, EM_LIMITTEXT, BalanceTextSize - 1, 0);
        SetDlgItemTextA(dialog, AmountEditId, (const char*)lParam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            char* text = (char*)GetWindowLongPtrA(dialog, DWLP_USER);
            // The entry overwrites the caller's buffer even when it is then refused, so the buffer
            // counts only once the dialog has ended with IDOK. At most BalanceTextSize - 1
            // characters and a zero are copied, which matches the limit set on the edit.
            GetDlgItemTextA(dialog, AmountEditId, text, BalanceTextSize);
            if (SignedAmountHasBadChars(text) || StatementAmountOutOfRange(text)) {
                SetFocus(GetDlgItem(dialog, AmountEditId));
                ShowInfo("Enter a valid amount in the following\nformat 0,000,000.00.", "Amount Error");
                // Returning without EndDialog keeps the dialog open for another try.
                return TRUE;
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}

void BalanceCheckbook(const Register& ledger) {
    int answer = MessageBoxA(MessageOwner(),
                             "Have you typed the letter \"R\" beside each transaction that is listed on "
                             "your bank statement?",
                             Caption, MB_YESNO | MB_ICONINFORMATION);
    if (answer != IDYES) {
        ShowInfo("Select HELP for details on balancing your checking account.", Caption);
        return;
    }
    char text[BalanceTextSize] = "0.00";
    if (DialogBoxFromTable(g_hWndMain, DLG_BALANCE, BalanceAmountDialogProc, (LPARAM)text) != IDOK) return;
    text[BalanceTextSize - 1] = 0;
    double statementBalance = AmountInCentsFromText(text);
    ShowInfo(BalanceResultText(statementBalance, ledger.openingBalance).c_str(), Caption);
}
