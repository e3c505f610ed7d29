// The command table of the main window: each menu command or accelerator
// passes its guard, then runs its workflow.
#include <windows.h>

#include <cstring>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/undo_delete.h"
#include "register_view/edit_grid.h"
#include "register_view/view_choice.h"
#include "workflows/app_commands.h"
#include "storage/app_paths.h"
#include "window_kit/dialogs/dialog_table.h"
#include "shell/main_window.h"
#include "shell/main_window_internal.h"
#include "shell/main_window_commands.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"
#include "workflows/account_maintenance.h"
#include "workflows/schedule_commands.h"
#include "workflows/schedule_ids.h"
#include "workflows/account_workflows.h"
#include "workflows/export_account.h"
#include "workflows/import_transactions.h"
#include "workflows/print_register.h"
#include "workflows/rename_account.h"
#include "workflows/find.h"
#include "workflows/restore_backup.h"
#include "register_view/save_account.h"

namespace {
void Refresh() { g_Grid.RefreshGrid(true); }

// After a change of view or date format the register is shown from its end.
void ShowFromEnd(int focusField) {
    if (!g_Register.accountOpen) return;
    g_Register.Recalculate();
    g_Register.ScrollToEnd();
    g_Register.SetTop(g_Register.topIndex);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(g_Register.lastFilledRow, focusField);
    g_Grid.UpdateScrollBar();
}

void ChangeView(HWND window, int id) {
    if (!CheckForErrors(window)) return;
    MoveMenuCheck(ViewMenuId, id);
    g_Register.currentView = id == CmdViewCurrent;
    ShowFromEnd(DATE_FLD);
}

void ChangeDateFormat(HWND window, int id) {
    if (!g_Grid.DropEmptyLastRow() || !CheckForErrors(window)) return;
    int checked = CmdDateFormatFirst + g_Date.m_DateFormat;
    g_Date.SetFormat(id - CmdDateFormatFirst);
    MoveMenuCheck(checked, CmdDateFormatFirst + g_Date.m_DateFormat);
    ShowFromEnd(-1);
}

void DeleteTransactionAsked(HWND window) {
    if (MessageBoxA(window, "Are you sure?", "Delete Transaction", MB_YESNO | MB_ICONQUESTION) == IDYES)
        DeleteTransaction();
    else g_Grid.FocusCell(-1, -1);
}

// The commands that change an account or the options; on read-only media
// they are refused before they start.
bool ChangesSavedData(int id) {
    switch (id) {
    case CmdCreateAccount:
    case CmdDeleteAccount:
    case CmdNewTransaction:
    case CmdDeleteTransaction:
    case CmdInsertDate:
    case CmdRename:
    case CmdAccountInfo:
    case CmdCreatePassword:
    case CmdChangePassword:
    case CmdRemovePassword:
    case CmdRestoreBackup:
    case CmdUndoDelete:
    case CmdImport: return true;
    default: return false;
    }
}

void InsertDate() {
    GridEvent event;
    event.kind = GridEventInsertDate;
    g_Grid.HandleGridEvent(event);
}
}  // namespace

bool RunAccountMaintenanceCommand(HWND window, int id) {
    switch (id) {
    case CmdPrint:
        if (CheckForErrors(window)) PrintRegister();
        return true;
    case CmdExport:
        if (CheckForErrors(window)) ExportAccountData();
        return true;
    case CmdRename:
        if (CheckForErrors(window)) RenameOpenAccount();
        return true;
    case CmdAccountInfo:
        if (CheckForErrors(window)) EditAccountInfo();
        return true;
    case CmdCreatePassword:
        if (CheckForErrors(window)) CreatePassword();
        return true;
    case CmdChangePassword:
        if (CheckForErrors(window)) ChangePassword();
        return true;
    case CmdRemovePassword:
        if (CheckForErrors(window)) RemovePassword();
        return true;
    case CmdImport:
        if (CheckForErrors(window)) ImportTransactions();
        return true;
    default: return false;
    }
}

LRESULT OnMainCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    g_hMenu = GetMenu(window);
    const int id = LOWORD(wParam);
    if (ChangesSavedData(id) && RefusedOnReadOnlyMedia()) return 0;
    switch (id) {
    case CmdAbout:
        if (!CheckForErrors(window)) break;
        DialogBoxFromTable(window, DLG_ABOUT, AboutProc, 0);
        Refresh();
        break;
    case CmdQuit: PostMessageA(window, WM_CLOSE, 0, 0); break;
    case CmdCreateAccount:
        if (CheckForErrors(window)) CreateAccount(&g_AccountData);
        break;
    case CmdOpenAccount:
        if (!CheckForErrors(window)) break;
        std::memset(SelectedAccountPath, 0, sizeof SelectedAccountPath);
        OpenAccount();
        break;
    case CmdDeleteAccount:
        if (g_Grid.CheckLastRow() && CheckForErrors(window)) DeleteAccount();
        break;
    case CmdNewTransaction:
        if (CheckForErrorBeforeFind(window)) NewTransaction();
        break;
    case CmdDeleteTransaction: DeleteTransactionAsked(window); break;
    case CmdBalance:
        if (!CheckForErrors(window)) break;
        BalanceCheckbook();
        Refresh();
        break;
    case CmdViewAll:
    case CmdViewCurrent: ChangeView(window, id); break;
    case CmdHelp:
        if (!CheckForErrors(window)) break;
        Refresh();
        OpenHelp(window);
        break;
    case CmdInsertDate: InsertDate(); break;
    case CmdCalculator:
        if (!CheckForErrors(window)) break;
        LaunchCalculator(window);
        Refresh();
        break;
    case CmdExit:
        // The close checks and saves (and asks when saving keeps failing).
        PostMessageA(window, WM_CLOSE, 0, 0);
        break;
    case CmdDateFormatFirst:
    case CmdDateFormatFirst + 1:
    case CmdDateFormatFirst + 2:
    case CmdDateFormatFirst + 3: ChangeDateFormat(window, id); break;
    case CmdFind:
        if (CheckForErrorBeforeFind(window)) RunFindCommand(window);
        break;
    case CmdRestoreBackup:
        if (CheckForErrors(window)) RestoreFromBackup();
        break;
    case CmdUndoDelete:
        if (CheckForErrors(window)) UndoDeleteTransaction();
        break;
    case CmdFindNext: RunFindNextCommand(window); break;
    case CmdFirstTransaction: MoveToViewEnd(false); break;
    case CmdLastTransaction: MoveToViewEnd(true); break;
    case CmdScheduleThisTransaction: ScheduleThisTransactionCommand(window); break;
    case CmdScheduledTransactions: ScheduledTransactionsCommand(window); break;
    default:
        if (RunAccountMaintenanceCommand(window, id)) break;
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
    return 0;
}
