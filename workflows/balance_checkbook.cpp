#include "workflows/balance_checkbook.h"

#include <cstring>

#include "core/balance_result.h"
#include "core/money.h"
#include "core/register.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "workflows/account_workflows.h"
#include "workflows/balance_dialog.h"

namespace {
const char* const Caption = "Balance Checkbook";
}  // namespace

void BalanceCheckbook(const Register& ledger) {
    int answer = MessageBoxA(MessageOwner(),
                             "Have you typed the letter \"R\" beside each transaction that is listed on "
                             "your bank statement?",
                             Caption, MB_YESNO | MB_ICONINFORMATION);
    if (answer != IDYES) {
        ShowInfo("Select HELP for details on balancing your checking account.", Caption);
        return;
    }
    BalanceDialogResult asked = ShowBalanceDialog(g_hWndMain, {});
    if (!asked.confirmed) return;
    double statementBalance = AmountInCentsFromText(asked.amountText.c_str());
    ShowInfo(BalanceResultText(statementBalance, ledger.openingBalance).c_str(), Caption);
}
