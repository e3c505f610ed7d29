/*
 * Runs the new-account wizard and makes the new account the open one. CreateAccount picks a file,
 * collects name, balance and date, and writes the header file; only then does it close the old
 * account and fill the ledger, grid and header of the window. Until that point each early exit
 * puts the old path back into account.path, so the open account keeps its own file. The opening
 * balance becomes the ledger's first entry and is saved at once.
 */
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
#include "register_view/window_state.h"

namespace {
// Turns the header's statement balance into a register entry, using the sign to choose the column:
// 25 becomes a deposit of 25, -25 a payment of 25, and 0 leaves both at zero. The two bytes copied
// into reconciled are the letter and its terminating zero.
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

void FillRowsAndFocus(EditWindw& grid) {
    RowWindow& rows = grid.Rows();
    rows.SetTop(rows.topIndex);
    // topNode is read after SetTop, so the rows are filled from the top that call leaves.
    grid.FillRows(rows.topNode);
    grid.FocusCell(rows.lastFilledRow, -1);
}
}  // namespace

void CreateAccount(WindowState& window) {
    Account& account = window.account;
    EditWindw& grid = window.grid;
    Register& ledger = account.ledger;
    RowWindow& rows = grid.Rows();
    ACCOUNTDATA* header = &account.header;
    char kept[PathBufferSize];
    // account.path is overwritten while the file is being picked, so the old path is kept here for
    // the exits that must restore it.
    std::memcpy(kept, account.path, sizeof kept);
    CopyToBuffer(account.path, "");
    if (!PickNewAccountFile(account)) {
        CopyToBuffer(account.path, kept);
        return;
    }
    char name[WizardBufferSize] = {};
    char amount[WizardBufferSize] = "0.00";
    char date[WizardBufferSize] = {};
    CopyToBuffer(date, g_Date.KeyToDisplay(g_Date.TodayKey()));
    if (!RunStep(DLG_CREATE_NAME, name) || !RunStep(DLG_CREATE_BALANCE, amount) ||
        !RunStep(DLG_CREATE_DATE, date)) {
        CopyToBuffer(account.path, kept);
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
    // Copies a fixed length whatever the name's real length; RunStep zeroes the buffer first, so
    // the bytes after a short name are zeros.
    std::memcpy(fresh.accountName, name, WizardNameMaxLength);
    fresh.statementBalance = AmountFromText(amount);
    std::memcpy(fresh.statementDateKey, dateKey, sizeof dateKey);
    fresh.statementDateKey[sizeof dateKey - 1] = 0;
    fresh.statementYear = year;
    fresh.statementDayOfYear = dayOfYear;
    // Placed after the last wizard step, so cancelling the wizard leaves existing backups alone.
    SetAsideBackupsOfEarlierAccount(account.path);
    // The new file comes first: when it cannot be made the wizard ends as a
    // cancelled one does, and the account that was open stays open.
    std::string failure;
    if (!WriteAccountHeaderFile(account.path, fresh, failure)) {
        CopyToBuffer(account.path, kept);
        ShowInfoUtf8(failure, SaveErrorCaption);  // it names the path
        return;
    }
    // The new header was built in a local, so the window's header still describes the old account
    // while it is being closed.
    CloseAccount(window);
    *header = fresh;
    SetMainTitle(g_hWndMain, header);
    ledger.accountOpen = true;
    ShowInfo(
        "You will now need to enter any outstanding transactions\nthat are not shown on your last "
        "statement for this checking account.",
        "Create New Account");
    TransNode* opening = ledger.AppendBlank();
    MakeOpeningBalance(opening->record, *header);
    ledger.currentView = false;
    rows.topIndex = 0;
    rows.SetTop(0);
    ShowBalanceStatusError(ledger.Recalculate());
    grid.FillRows(rows.topNode);
    grid.FocusCell(rows.lastFilledRow, -1);
    LoadAccountInfoFor(account);
    SaveShownAccount(grid);
    SelectViewCurrent(ledger);
    ledger.Recalculate();  // the counts of the Current view; its status was reported above
    FillRowsAndFocus(grid);
    grid.UpdateScrollBar();
}
