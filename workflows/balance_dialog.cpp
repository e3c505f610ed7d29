/*
 * Asks for a statement balance and returns it as text that has passed the amount checks.
 * ShowBalanceDialog starts the dialog with its arguments; the procedure shows the initial amount,
 * then on OK checks the entry and either keeps the dialog open or stores the text and closes.
 */
#include "workflows/balance_dialog.h"

#include "core/money.h"
#include "win_base/message_box.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/dialog_run.h"

namespace {
using BalanceDialog = DialogRun<BalanceDialogArgs, BalanceDialogResult>;

INT_PTR CALLBACK BalanceAmountDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = RunOf<BalanceDialog>(dialog, message, lParam);
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_BALANCE, DialogFontBold, 0);
        SendDlgItemMessageA(dialog, EntryEditId, EM_LIMITTEXT, BalanceTextSize - 1, 0);
        SetDlgItemTextA(dialog, EntryEditId, state->args.amountText.c_str());
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            // The range check strips the text in place; what it leaves is the result.
            char text[BalanceTextSize] = {};
            GetDlgItemTextA(dialog, EntryEditId, text, BalanceTextSize);
            // The range is tested only when the characters are good, because || stops at the first
            // failure. Either failure leaves the dialog open with the focus back in the edit.
            if (SignedAmountHasBadChars(text) || StatementAmountOutOfRange(text)) {
                SetFocus(GetDlgItem(dialog, EntryEditId));
                ShowInfo("Enter a valid amount in the following\nformat 0,000,000.00.", "Amount Error");
                return TRUE;
            }
            // Reached only after both checks pass, so a refused entry never gets into the result.
            state->result.amountText = text;
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

BalanceDialogResult ShowBalanceDialog(HWND owner, const BalanceDialogArgs& args) {
    return ShowTableDialog<BalanceDialogResult>(owner, DLG_BALANCE, BalanceAmountDialogProc, args);
}
