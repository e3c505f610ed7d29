// The command table of the main window: each menu command or accelerator
// calls one function, which passes its guard and runs its workflow.
#include <windows.h>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/undo_commands.h"
#include "register_view/edit_grid.h"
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
#include "workflows/register_commands.h"
#include "workflows/rename_account.h"
#include "workflows/find.h"
#include "workflows/restore_backup.h"
#include "workflows/show_reports.h"
#include "register_view/save_account.h"
#include "register_view/window_state.h"

namespace {
// The commands that change an account or the options; on read-only media
// they are refused before they start.
bool ChangesSavedData(int id) {
    // Commands not listed pass as harmless, so a new command that writes to the account must be
    // added here to be refused on read-only media.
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

// Most commands first check the row being edited; they run only when it
// has no error (or none is being edited).
void Guarded(WindowState& state, void (*run)(WindowState&)) {
    // When the check fails the command is simply dropped; OnMainCommand still reports the message
    // as handled.
    if (CheckForErrors(state.grid)) run(state);
}
// For workflows that take no state; the signature of the function passed selects the overload.
void Guarded(WindowState& state, void (*run)()) {
    if (CheckForErrors(state.grid)) run();
}

// The row check comes before the dialog, and the grid is redrawn once the dialog has returned.
void ShowAbout(HWND window, EditWindw& grid) {
    if (!CheckForErrors(grid)) return;
    DialogBoxFromTable(window, DLG_ABOUT, AboutProc, 0);
    grid.RefreshGrid(true);
}

void OpenAccountCommand(WindowState& state) {
    if (CheckForErrors(state.grid)) OpenAccount(state, OpenRequest::Pick());
}

// CheckLastRow goes first; if it fails, CheckForErrors is not run and nothing is deleted.
void DeleteAccountCommand(WindowState& state) {
    if (state.grid.CheckLastRow() && CheckForErrors(state.grid)) DeleteAccount(state);
}

// Shares its row check with FindCommand instead of using the CheckForErrors of most other
// commands.
void NewTransactionCommand(EditWindw& grid) {
    if (CheckForErrorBeforeFind(grid)) NewTransaction(grid);
}

// The balance works on the window's own ledger, so the grid is refreshed afterwards to show what
// it holds now.
void BalanceCommand(WindowState& state) {
    if (!CheckForErrors(state.grid)) return;
    BalanceCheckbook(state.account.ledger);
    state.grid.RefreshGrid(true);
}

// The grid is refreshed before the browser is started, the reverse of the order in
// CalculatorCommand.
void HelpCommand(HWND window, EditWindw& grid) {
    if (!CheckForErrors(grid)) return;
    grid.RefreshGrid(true);
    OpenHelp(window);
}

void CalculatorCommand(HWND window, EditWindw& grid) {
    if (!CheckForErrors(grid)) return;
    LaunchCalculator(window);
    grid.RefreshGrid(true);
}

void FindCommand(HWND window, EditWindw& grid) {
    if (CheckForErrorBeforeFind(grid)) RunFindCommand(window);
}

// One path for both directions: the target gathers the account the grid shows, the grid, the date
// settings and the window, and the flag decides which way the change is applied.
void UndoCommand(HWND window, EditWindw& grid, bool redo) {
    if (!CheckForErrors(grid)) return;
    UndoTarget target{grid.ShownAccount(), grid, g_Date, window};
    if (redo) RedoChange(target);
    else UndoChange(target);
}

// An open account is tested first, so without one the row check is not run either.
void ReportsCommand(HWND window, WindowState& state) {
    if (!state.account.ledger.accountOpen || !CheckForErrors(state.grid)) return;
    ShowReports(window, state.account, g_Date.m_DateFormat);
    state.grid.RefreshGrid(true);
}
}  // namespace

// Receives every WM_COMMAND by way of OnCommand: menu items, accelerators and notifications from
// the child controls. A command handled or refused here returns 0; the rest goes to
// DefWindowProcA. After the return, OnCommand saves changed options if lParam is 0, so the
// functions called here need not save them.
LRESULT OnMainCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    g_hMenu = GetMenu(window);
    WindowState* found = StateOf(window);
    // The state is attached in WM_NCCREATE and detached in WM_NCDESTROY; outside that span there
    // is no grid or account to act on.
    if (!found) return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    WindowState& state = *found;
    EditWindw& grid = state.grid;
    // The high word tells an accelerator (1) from a menu item (0) or holds a control's
    // notification code. Dropping it lets one case serve both the menu and the keyboard.
    const int id = LOWORD(wParam);
    // Stands before the switch so that no workflow or dialog starts. The medium is asked about
    // only for the listed commands, because && stops at the first false.
    if (ChangesSavedData(id) && RefusedOnReadOnlyMedia()) return 0;
    switch (id) {
    case CmdAbout: ShowAbout(window, grid); break;
    // Posted, not sent: the window is destroyed only after this command has returned. OnCommand
    // still reads the account's path from the window's state at that point, and WM_NCDESTROY
    // deletes that state.
    case CmdQuit:
    // The close checks and saves (and asks when saving keeps failing).
    case CmdExit: PostMessageA(window, WM_CLOSE, 0, 0); break;
    case CmdCreateAccount: Guarded(state, CreateAccount); break;
    case CmdOpenAccount: OpenAccountCommand(state); break;
    case CmdDeleteAccount: DeleteAccountCommand(state); break;
    case CmdNewTransaction: NewTransactionCommand(grid); break;
    // Called without a guard here, as are the view, date, find-next, first/last and schedule
    // commands; any row check for them has to be made in the functions themselves.
    case CmdDeleteTransaction: DeleteTransactionAsked(window, grid); break;
    case CmdBalance: BalanceCommand(state); break;
    // Opens on read-only media too: its Finish says nothing can be saved.
    case CmdReconcile: Guarded(state, ReconcileCommand); break;
    case CmdUndoReconcile: Guarded(state, UndoLastReconcileCommand); break;
    case CmdViewAll:
    case CmdViewCurrent: ChangeView(grid, id, id == CmdViewCurrent); break;
    case CmdHelp: HelpCommand(window, grid); break;
    case CmdInsertDate: InsertDate(grid); break;
    case CmdCalculator: CalculatorCommand(window, grid); break;
    // The four ids are consecutive and their distance from the first is the format number: 1028 -
    // 1026 = 2. OnCreate relies on the same numbering when it ticks the menu item for the stored
    // format.
    case CmdDateFormatFirst:
    case CmdDateFormatFirst + 1:
    case CmdDateFormatFirst + 2:
    case CmdDateFormatFirst + 3: ChangeDateFormat(grid, id - CmdDateFormatFirst, CmdDateFormatFirst); break;
    case CmdFind: FindCommand(window, grid); break;
    case CmdFindNext: RunFindNextCommand(window); break;
    case CmdRestoreBackup: Guarded(state, RestoreFromBackup); break;
    // Both ids reach the same function; the comparison yields true for redo and false for undo.
    case CmdUndo:
    case CmdRedo: UndoCommand(window, grid, id == CmdRedo); break;
    case CmdFirstTransaction: MoveToViewEnd(grid, false); break;
    case CmdLastTransaction: MoveToViewEnd(grid, true); break;
    case CmdScheduleThisTransaction: ScheduleThisTransactionCommand(state); break;
    case CmdScheduledTransactions: ScheduledTransactionsCommand(state); break;
    case CmdReports: ReportsCommand(window, state); break;
    case CmdPrint: Guarded(state, PrintRegister); break;
    case CmdExport: Guarded(state, ExportAccountData); break;
    case CmdRename: Guarded(state, RenameOpenAccount); break;
    case CmdAccountInfo: Guarded(state, EditAccountInfo); break;
    case CmdCreatePassword: Guarded(state, CreatePassword); break;
    case CmdChangePassword: Guarded(state, ChangePassword); break;
    case CmdRemovePassword: Guarded(state, RemovePassword); break;
    case CmdImport: Guarded(state, ImportTransactions); break;
    // Unknown ids and control notifications that match no case end here.
    default: return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
    return 0;
}
