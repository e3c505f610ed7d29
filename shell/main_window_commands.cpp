// The command table of the main window: each menu command or accelerator
// passes its guard, then runs its workflow.
#include <windows.h>

#include <cstring>

#include "core/dates.h"
#include "core/description_index.h"
#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/undo_commands.h"
#include "register_view/edit_grid.h"
#include "register_view/view_choice.h"
#include "workflows/app_commands.h"
#include "storage/app_paths.h"
#include "window_kit/dialogs/dialog_table.h"
#include "shell/main_window.h"
#include "shell/main_window_internal.h"
#include "shell/main_window_commands.h"
#include "workflows/reconcile_commands.h"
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
#include "workflows/show_reports.h"
#include "register_view/save_account.h"
#include "register_view/window_state.h"

namespace {
// After a change of view or date format the register is shown from its end.
void ShowFromEnd(EditWindw& grid, int focusField) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    if (!ledger.accountOpen) return;
    ledger.Recalculate();
    rows.ScrollToEnd();
    rows.SetTop(rows.topIndex);
    grid.FillRows(rows.topNode);
    grid.FocusCell(rows.lastFilledRow, focusField);
    grid.UpdateScrollBar();
}

void ChangeView(EditWindw& grid, int id) {
    if (!CheckForErrors(grid)) return;
    MoveMenuCheck(ViewMenuId, id);
    grid.Ledger().currentView = id == CmdViewCurrent;
    ShowFromEnd(grid, DATE_FLD);
}

void ChangeDateFormat(EditWindw& grid, int id) {
    if (!grid.DropEmptyLastRow() || !CheckForErrors(grid)) return;
    int checked = CmdDateFormatFirst + g_Date.m_DateFormat;
    g_Date.SetFormat(id - CmdDateFormatFirst);
    MoveMenuCheck(checked, CmdDateFormatFirst + g_Date.m_DateFormat);
    ShowUndoMenu(g_hWndMain, grid.ShownAccount().history, g_Date);  // its items show dates
    ShowFromEnd(grid, -1);
}

void DeleteTransactionAsked(HWND window, EditWindw& grid) {
    if (MessageBoxA(window, "Are you sure?", "Delete Transaction", MB_YESNO | MB_ICONQUESTION) == IDYES)
        DeleteTransaction(grid);
    else grid.FocusCell(-1, -1);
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
    case CmdUndo:
    case CmdRedo:
    case CmdUndoReconcile:
    case CmdImport: return true;
    default: return false;
    }
}

void InsertDate(EditWindw& grid) {
    GridEvent event;
    event.kind = GridEventInsertDate;
    grid.HandleGridEvent(event);
}
}  // namespace

bool RunAccountMaintenanceCommand(WindowState& state, int id) {
    EditWindw& grid = state.grid;
    switch (id) {
    case CmdPrint:
        if (CheckForErrors(grid)) PrintRegister(state);
        return true;
    case CmdExport:
        if (CheckForErrors(grid)) ExportAccountData(state);
        return true;
    case CmdRename:
        if (CheckForErrors(grid)) RenameOpenAccount(state);
        return true;
    case CmdAccountInfo:
        if (CheckForErrors(grid)) EditAccountInfo(state);
        return true;
    case CmdCreatePassword:
        if (CheckForErrors(grid)) CreatePassword();
        return true;
    case CmdChangePassword:
        if (CheckForErrors(grid)) ChangePassword();
        return true;
    case CmdRemovePassword:
        if (CheckForErrors(grid)) RemovePassword();
        return true;
    case CmdImport:
        if (CheckForErrors(grid)) ImportTransactions(state);
        return true;
    default: return false;
    }
}

LRESULT OnMainCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    g_hMenu = GetMenu(window);
    WindowState* found = StateOf(window);
    if (!found) return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    WindowState& state = *found;
    EditWindw& grid = state.grid;
    const int id = LOWORD(wParam);
    if (ChangesSavedData(id) && RefusedOnReadOnlyMedia()) return 0;
    switch (id) {
    case CmdAbout:
        if (!CheckForErrors(grid)) break;
        DialogBoxFromTable(window, DLG_ABOUT, AboutProc, 0);
        grid.RefreshGrid(true);
        break;
    case CmdQuit: PostMessageA(window, WM_CLOSE, 0, 0); break;
    case CmdCreateAccount:
        if (CheckForErrors(grid)) CreateAccount(state);
        break;
    case CmdOpenAccount:
        if (!CheckForErrors(grid)) break;
        OpenAccount(state, OpenRequest::Pick());
        break;
    case CmdDeleteAccount:
        if (grid.CheckLastRow() && CheckForErrors(grid)) DeleteAccount(state);
        break;
    case CmdNewTransaction:
        if (CheckForErrorBeforeFind(grid)) NewTransaction(grid);
        break;
    case CmdDeleteTransaction: DeleteTransactionAsked(window, grid); break;
    case CmdBalance:
        if (!CheckForErrors(grid)) break;
        BalanceCheckbook(state.account.ledger);
        grid.RefreshGrid(true);
        break;
    case CmdReconcile:
        // Opens on read-only media too: its Finish says nothing can be saved.
        if (CheckForErrors(grid)) ReconcileCommand(state);
        break;
    case CmdUndoReconcile:
        if (CheckForErrors(grid)) UndoLastReconcileCommand(state);
        break;
    case CmdViewAll:
    case CmdViewCurrent: ChangeView(grid, id); break;
    case CmdHelp:
        if (!CheckForErrors(grid)) break;
        grid.RefreshGrid(true);
        OpenHelp(window);
        break;
    case CmdInsertDate: InsertDate(grid); break;
    case CmdCalculator:
        if (!CheckForErrors(grid)) break;
        LaunchCalculator(window);
        grid.RefreshGrid(true);
        break;
    case CmdExit:
        // The close checks and saves (and asks when saving keeps failing).
        PostMessageA(window, WM_CLOSE, 0, 0);
        break;
    case CmdDateFormatFirst:
    case CmdDateFormatFirst + 1:
    case CmdDateFormatFirst + 2:
    case CmdDateFormatFirst + 3: ChangeDateFormat(grid, id); break;
    case CmdFind:
        if (CheckForErrorBeforeFind(grid)) RunFindCommand(window);
        break;
    case CmdRestoreBackup:
        if (CheckForErrors(grid)) RestoreFromBackup(state);
        break;
    case CmdUndo:
    case CmdRedo:
        if (CheckForErrors(grid)) {
            UndoTarget target{grid.ShownAccount(), grid, g_Date, window};
            if (id == CmdUndo) UndoChange(target);
            else RedoChange(target);
        }
        break;
    case CmdFindNext: RunFindNextCommand(window); break;
    case CmdFirstTransaction: MoveToViewEnd(grid, false); break;
    case CmdLastTransaction: MoveToViewEnd(grid, true); break;
    case CmdScheduleThisTransaction: ScheduleThisTransactionCommand(state); break;
    case CmdScheduledTransactions: ScheduledTransactionsCommand(state); break;
    case CmdReports:
        if (!state.account.ledger.accountOpen || !CheckForErrors(grid)) break;
        ShowReports(window, state.account.ledger, FieldText(state.account.header.accountName, AccountNameSize),
                    g_Date.m_DateFormat);
        grid.RefreshGrid(true);
        break;
    default:
        if (RunAccountMaintenanceCommand(state, id)) break;
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
    return 0;
}
