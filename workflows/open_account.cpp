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
#include "register_view/load_account.h"

const char* const NewAccountMarker = "new";

// The record editor's message for the same status: one text for each.
void ShowBalanceStatusError(BalanceStatus status) { ShowBalanceStatusMessage(status); }

void LoadAccountInfoFor(const char* accountPath) {
    AcctInfoLoad loaded = LoadAcctInfo(accountPath);
    if (!loaded.damaged) return;
    std::string notice = DamagedAcctInfoNotice(g_AccountData.accountName, FileNameOf(SideFilePath(accountPath)),
                                               loaded.textsRead, loaded.kept);
    ShowInfo(notice.c_str(), DamagedAcctInfoCaption);
}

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

bool PickAccountToOpen() {
    AccountList list(ListTitleOpen);
    BuildAccountList(list);
    ShowAccountList(list);
    if (list.result == 1) {
        std::string path = GetPickedAccount(list);
        if (!path.empty() && CopyToBuffer(CurrentAccountPath, path.c_str())) return true;
    }
    CopyToBuffer(CurrentAccountPath, "");
    return false;
}

namespace {
// keepCells: the open that follows fills every cell itself, and each cell
// cleared first would cost a second round trip to its control.
void CloseOpenAccount(bool keepCells) {
    CloseFindDialog();
    if (keepCells) g_Grid.ResetGridFocus();
    else g_Grid.ResetGrid();
    std::memset(g_Register.rowNodes, 0, sizeof g_Register.rowNodes);
    SetMainTitle(g_hWndMain, false);
    HideForecastLine(g_hWndMain);
    g_Register.ClearRegister();
    EntryStateAccountClosed();
    g_Register.accountOpen = false;
    g_Register.visibleCount = 0;
    g_Grid.UpdateScrollBar();
}
}  // namespace

void CloseAccount() { CloseOpenAccount(false); }

void OpenAccount() {
    if (std::strcmp(SelectedAccountPath, NewAccountMarker) == 0) return;
    if (SelectedAccountPath[0]) {
        CopyToBuffer(CurrentAccountPath, SelectedAccountPath);
    } else {
        // Keep the open account's path to put back when nothing is picked.
        char kept[PathBufferSize];
        std::memcpy(kept, CurrentAccountPath, sizeof kept);
        CopyToBuffer(SelectedAccountPath, kept);
        CopyToBuffer(CurrentAccountPath, "");
        if (CheckDiskReady() != 0 || !PickAccountToOpen()) {
            CopyToBuffer(CurrentAccountPath, kept);
            return;
        }
    }
    CloseOpenAccount(true);
    if (!LoadAccountFile(CurrentAccountPath)) {
        g_Grid.ResetGrid();
        return;
    }
    // Kept before anything can save the account without the torn bytes.
    KeptOriginal tornKept;
    bool torn = KeepTornAccountFile(CurrentAccountPath, g_Date.TodayKey(), tornKept);
    SelectViewCurrent();
    // The one pass over the transactions; the fill below finds the balances current.
    ShowBalanceStatusError(g_Register.Recalculate());
    g_Register.ScrollToEnd();
    SetMainTitle(g_hWndMain, true);
    g_Register.SetTop(g_Register.topIndex);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(g_Register.lastFilledRow, -1);
    g_Register.accountOpen = true;
    EntryStateAccountOpened();
    g_Grid.UpdateScrollBar();
    if (torn)
        ShowInfo(TornRecordNotice(g_AccountData.accountName, FileNameOf(CurrentAccountPath), tornKept).c_str(),
                 TornRecordCaption);
    LoadAccountInfoFor(CurrentAccountPath);
    OfferDueTransactionsAtOpen();
}
