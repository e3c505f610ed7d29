#include <windows.h>

#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/money.h"
#include "register_view/edit_grid.h"
#include "register_view/painting.h"
#include "storage/account_backup.h"
#include "storage/app_paths.h"
#include "window_kit/dialogs/dialog_table.h"
#include "register_view/view_choice.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "storage/account_file.h"
#include "workflows/account_workflows.h"
#include "workflows/create_account_steps.h"
#include "workflows/workflow_steps.h"
#include "register_view/save_account.h"

namespace {
void MakeOpeningBalance(TransRecord& record, const ACCOUNTDATA& header) {
    std::memcpy(record.reconciled, "R", 2);
    std::memcpy(record.dateKey, header.statementDateKey, sizeof record.dateKey);
    record.year = header.statementYear;
    record.dayOfYear = header.statementDayOfYear;
    std::strcpy(record.description, "OPENING BALANCE");
    record.payment = 0.0;
    record.deposit = 0.0;
    if (header.statementBalance > 0) record.deposit = header.statementBalance;
    else if (header.statementBalance < 0) record.payment = -header.statementBalance;
}

void FillRowsAndFocus() {
    g_Register.SetTop(g_Register.topIndex);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(g_Register.lastFilledRow, -1);
}
}  // namespace

void CreateAccount(ACCOUNTDATA* header) {
    char kept[PathBufferSize];
    std::memcpy(kept, CurrentAccountPath, sizeof kept);
    CopyToBuffer(SelectedAccountPath, kept);
    CopyToBuffer(CurrentAccountPath, "");
    if (!PickNewAccountFile()) {
        CopyToBuffer(CurrentAccountPath, kept);
        return;
    }
    char name[WizardBufferSize] = {};
    char amount[WizardBufferSize] = "0.00";
    char date[WizardBufferSize] = {};
    CopyToBuffer(date, g_Date.KeyToDisplay(g_Date.TodayKey()));
    if (!RunStep(DLG_CREATE_NAME, name) || !RunStep(DLG_CREATE_BALANCE, amount) ||
        !RunStep(DLG_CREATE_DATE, date)) {
        CopyToBuffer(CurrentAccountPath, kept);
        return;
    }
    // The date step left its parsed date in g_Date; take it before anything else parses.
    char dateKey[sizeof header->statementDateKey];
    std::memcpy(dateKey, g_Date.dateKey, sizeof dateKey);
    uint16_t year = (uint16_t)g_Date.year;
    uint16_t dayOfYear = (uint16_t)g_Date.dayOfYear;
    ACCOUNTDATA fresh;
    std::memset(&fresh, 0, sizeof fresh);
    fresh.fileMarker = AccountFileMarker;
    std::memcpy(fresh.accountName, name, WizardNameMaxLength);
    fresh.statementBalance = AmountFromText(amount);
    std::memcpy(fresh.statementDateKey, dateKey, sizeof dateKey);
    fresh.statementDateKey[sizeof dateKey - 1] = 0;
    fresh.statementYear = year;
    fresh.statementDayOfYear = dayOfYear;
    SetAsideBackupsOfEarlierAccount(CurrentAccountPath);
    // The new file comes first: when it cannot be made the wizard ends as a
    // cancelled one does, and the account that was open stays open.
    std::string failure;
    if (!WriteAccountHeaderFile(CurrentAccountPath, fresh, failure)) {
        CopyToBuffer(CurrentAccountPath, kept);
        ShowInfoUtf8(failure, SaveErrorCaption);  // it names the path
        return;
    }
    CloseAccount();
    *header = fresh;
    SetMainTitle(g_hWndMain, true);
    g_Register.accountOpen = true;
    ShowInfo(
        "You will now need to enter any outstanding transactions\nthat are not shown on your last "
        "statement for this checking account.",
        "Create New Account");
    TransNode* opening = g_Register.AppendBlank();
    MakeOpeningBalance(opening->record, *header);
    g_Register.currentView = false;
    g_Register.topIndex = 0;
    g_Register.SetTop(0);
    ShowBalanceStatusError(g_Register.Recalculate());
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(g_Register.lastFilledRow, -1);
    LoadAccountInfoFor(CurrentAccountPath);
    SaveAccount();
    SelectViewCurrent();
    g_Register.Recalculate();  // the counts of the Current view; its status was reported above
    FillRowsAndFocus();
    g_Grid.UpdateScrollBar();
}
