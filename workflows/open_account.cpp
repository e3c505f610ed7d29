/*
 * Opens and closes the account shown in the window. OpenAccount first settles account.path, from
 * the request or from the account list, and only then closes the old account, so a cancelled pick
 * leaves that one open. After the load it recalculates the register, fills the grid and marks the
 * account open. Notices about damage and the offer of due transactions come last, over a filled
 * grid.
 */
#include "register_view/forecast_line.h"
#include "workflows/schedule_commands.h"
#include <windows.h>

#include <cstring>
#include <string>

#include "core/dates.h"
#include "register_view/account_entry_state.h"
#include "register_view/edit_grid.h"
#include "register_view/input_messages.h"
#include "register_view/painting.h"
#include "storage/app_paths.h"
#include "register_view/view_choice.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "storage/damaged_file_notices.h"
#include "storage/kept_original_win.h"
#include "storage/path_parts.h"
#include "workflows/account_list.h"
#include "workflows/account_workflows.h"
#include "workflows/find.h"
#include "workflows/workflow_steps.h"
#include "register_view/window_state.h"
#include "register_view/load_account.h"

// A request with this in place of a path makes OpenAccount return before it touches anything.
const char* const NewAccountMarker = "new";

// The record editor's message for the same status: one text for each.
void ShowBalanceStatusError(BalanceStatus status) { ShowBalanceStatusMessage(status); }

// Needs the account file loaded first, since the notice names the account from its header.
void LoadAccountInfoFor(Account& account) {
    const char* accountPath = account.path;
    AcctInfoLoad loaded = LoadAcctInfo(accountPath, account.info);
    if (!loaded.damaged) return;
    std::string notice = DamagedAcctInfoNotice(account.header.accountName, FileNameOf(SideFilePath(accountPath)),
                                               loaded.textsRead, loaded.kept);
    ShowInfo(notice.c_str(), DamagedAcctInfoCaption);
}

// Looks for any entry in the current folder; only the success of the search counts. Gives 0 when
// ready and -1 after its message.
int CheckDiskReady() {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(L"*.*", &found);
    if (search == INVALID_HANDLE_VALUE) {
        ShowInfo("The disk is not ready.", "Disk Error");
        return -1;
    }
    FindClose(search);
    return 0;
}

// Overwrites account.path either way: with the picked path on success, with an empty text when
// nothing was picked or the path does not fit. A caller that wants the old path back must keep it.
bool PickAccountToOpen(Account& account) {
    AccountList list(ListTitleOpen);
    BuildAccountList(list);
    ShowAccountList(list);
    if (list.result == 1) {
        std::string path = GetPickedAccount(list).path;
        if (!path.empty() && CopyToBuffer(account.path, path.c_str())) return true;
    }
    CopyToBuffer(account.path, "");
    return false;
}

namespace {
// keepCells: the open that follows fills every cell itself, and each cell
// cleared first would cost a second round trip to its control.
void CloseOpenAccount(WindowState& window, bool keepCells) {
    EditWindw& grid = window.grid;
    Register& ledger = window.account.ledger;
    RowWindow& rows = grid.Rows();
    CloseFindDialog();
    if (keepCells) grid.ResetGridFocus();
    else grid.ResetGrid();
    SetMainTitle(g_hWndMain, nullptr);
    HideForecastLine(g_hWndMain);
    ledger.ClearRegister();
    rows.Clear();
    EntryStateAccountClosed(window.account);
    ledger.accountOpen = false;
    ledger.visibleCount = 0;
    grid.UpdateScrollBar();
}
}  // namespace

void CloseAccount(WindowState& window) { CloseOpenAccount(window, false); }

void OpenAccount(WindowState& window, const OpenRequest& request) {
    Account& account = window.account;
    EditWindw& grid = window.grid;
    Register& ledger = account.ledger;
    RowWindow& rows = grid.Rows();
    if (request.kind == OpenRequest::KnownFile) {
        if (request.path == NewAccountMarker) return;
        if (request.path.empty() || !CopyToBuffer(account.path, request.path.c_str())) return;
    } else {
        // Keep the open account's path to put back when nothing is picked.
        char kept[PathBufferSize];
        std::memcpy(kept, account.path, sizeof kept);
        CopyToBuffer(account.path, "");
        if (CheckDiskReady() != 0 || !PickAccountToOpen(account)) {
            CopyToBuffer(account.path, kept);
            return;
        }
    }
    CloseOpenAccount(window, true);
    if (!LoadAccountFile(account.path, account)) {
        // The close above left the cells as they were for the fill to overwrite; after a failed
        // load no fill comes, so they are cleared here.
        grid.ResetGrid();
        return;
    }
    // Kept before anything can save the account without the torn bytes.
    KeptOriginal tornKept;
    bool torn = KeepTornAccountFile(account.path, g_Date.TodayKey(), tornKept);
    SelectViewCurrent(ledger);
    // The one pass over the transactions; the fill below finds the balances current.
    ShowBalanceStatusError(ledger.Recalculate());
    // The end is found before the rows are filled, so the account opens on its last transactions,
    // with the focus on the last filled row.
    rows.ScrollToEnd();
    SetMainTitle(g_hWndMain, &account.header);
    rows.SetTop(rows.topIndex);
    grid.FillRows(rows.topNode);
    grid.FocusCell(rows.lastFilledRow, -1);
    ledger.accountOpen = true;
    EntryStateAccountOpened(account);
    grid.UpdateScrollBar();
    // The torn bytes were kept before the fill, but the message box waits until the account is on
    // screen.
    if (torn)
        ShowInfo(TornRecordNotice(account.header.accountName, FileNameOf(account.path), tornKept).c_str(),
                 TornRecordCaption);
    LoadAccountInfoFor(account);
    OfferDueTransactionsAtOpen(window);
}
