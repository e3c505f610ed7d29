/*
 * Runs menu commands that change how the register is shown or edit it through the grid. Changing
 * the view or the date format first requires the grid's edits to pass CheckForErrors, then moves
 * the menu check and rebuilds the rows from the end.
 */
#include "workflows/register_commands.h"

#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/transaction_commands.h"
#include "register_view/undo_commands.h"
#include "register_view/view_choice.h"
#include "win_base/main_window_state.h"

namespace {
// After a change of view or date format the register is shown from its end.
void ShowFromEnd(EditWindw& grid, int focusField) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    if (!ledger.accountOpen) return;
    // Recalculation comes first, so that the rows are placed and filled from the register under
    // its new settings.
    ledger.Recalculate();
    rows.ScrollToEnd();
    rows.SetTop(rows.topIndex);
    grid.FillRows(rows.topNode);
    grid.FocusCell(rows.lastFilledRow, focusField);
    grid.UpdateScrollBar();
}
}  // namespace

void ChangeView(EditWindw& grid, int menuId, bool current) {
    if (!CheckForErrors(grid)) return;
    MoveMenuCheck(ViewMenuId, menuId);
    grid.Ledger().currentView = current;
    ShowFromEnd(grid, DATE_FLD);
}

void ChangeDateFormat(EditWindw& grid, int format, int firstMenuId) {
    if (!grid.DropEmptyLastRow() || !CheckForErrors(grid)) return;
    // Taken before SetFormat overwrites the old format: going from format 1 to 3 moves the check
    // from firstMenuId + 1 to firstMenuId + 3.
    int checked = firstMenuId + g_Date.m_DateFormat;
    g_Date.SetFormat(format);
    MoveMenuCheck(checked, firstMenuId + g_Date.m_DateFormat);
    ShowUndoMenu(g_hWndMain, grid.ShownAccount().history, g_Date);  // its items show dates
    ShowFromEnd(grid, -1);
}

void DeleteTransactionAsked(HWND window, EditWindw& grid) {
    if (MessageBoxA(window, "Are you sure?", "Delete Transaction", MB_YESNO | MB_ICONQUESTION) == IDYES)
        DeleteTransaction(grid);
    else grid.FocusCell(-1, -1);
}

void InsertDate(EditWindw& grid) {
    GridEvent event;
    event.kind = GridEventInsertDate;
    grid.HandleGridEvent(event);
}
