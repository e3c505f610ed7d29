#include "workflows/balance_checkbook.h"

#include <cstring>

#include "core/money.h"
#include "core/register.h"
#include "shell/dialogs/dialog_table.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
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
        SetDlgItemTextA(dialog, AmountEditId, (const char*)lParam);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            char* text = (char*)GetWindowLongPtrA(dialog, DWLP_USER);
            GetDlgItemTextA(dialog, AmountEditId, text, BalanceTextSize);
            if (SignedAmountHasBadChars(text) || StatementAmountOutOfRange(text)) {
                SetFocus(GetDlgItem(dialog, AmountEditId));
                ShowInfo("Enter a valid amount in the following\nformat 0,000,000.00.", "Amount Error");
                return TRUE;
            }
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC:
        return (INT_PTR)DialogWhiteBrush();
    }
    return FALSE;
}

std::string BalanceResultText(double statementBalance, double reconciledBalance) {
    double difference = statementBalance - reconciledBalance;
    if (difference > -SnapLimit && difference < SnapLimit) return "Your account balanced.";
    if (difference < -DisplayLimit || difference > DisplayLimit)
        return "Your account did not balance. The difference is too large to display correctly.";
    char amount[32] = {};
    std::string formatted = FormatAmount(difference);
    std::strncpy(amount, formatted.c_str(), sizeof amount - 3);  // room for the separators
    InsertSeparators(amount);
    return std::string("Your account did not balance.\nThe difference is $  ") + amount + ".";
}

void BalanceCheckbook() {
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
    double statementBalance = AmountFromText(text);
    ShowInfo(BalanceResultText(statementBalance, g_Register.openingBalance).c_str(), Caption);
}
