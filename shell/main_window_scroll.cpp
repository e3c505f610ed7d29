// The scroll bar's actions, turned into grid events.
#include <windows.h>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "shell/main_window_internal.h"
#include "register_view/window_state.h"

namespace {

void SendKey(EditWindw& grid, int key) {
    GridEvent event;
    event.kind = GridEventKey;
    event.action = GridActionNone;
    event.key = key;
    event.cellIndex = FocusedCellIndex(grid);
    grid.HandleGridEvent(event);
}

// The message carries 16 bits of the position; a drag leaves the whole of it
// as the bar's track position.
int ReleasedThumbPosition(WORD low) {
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    if (g_hScrollBar && GetScrollInfo(g_hScrollBar, SB_CTL, &info) && (info.nTrackPos & 0xFFFF) == low)
        return info.nTrackPos;
    return low;
}

void ThumbReleased(EditWindw& grid, int position) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    GridEvent thumb;
    thumb.kind = GridEventPointer;
    thumb.action = GridActionThumb;
    thumb.cellIndex = position;
    if (!grid.HandleGridEvent(thumb)) return;
    // The grid may just have dropped the blank new row the bar counted.
    ledger.Recalculate();
    if (position > ledger.visibleCount - 1) position = ledger.visibleCount - 1;
    if (position < 0) position = 0;
    if (position >= rows.LastRow() || ledger.visibleCount >= rows.LastRow()) {
        rows.topIndex = position;
        rows.SetTop(position);
        grid.FillRows(rows.topNode);
        grid.FocusCell(0, DATE_FLD);
    } else {
        // Only the cursor moves, but the row just committed is left: its
        // record takes its place first (the next fill repositions this row).
        grid.FillRows(rows.topNode);
        grid.FocusCell(position, DATE_FLD);
    }
    GridEvent after;
    after.kind = GridEventPointer;
    after.action = GridActionNone;
    after.cellIndex = position;
    grid.HandleGridEvent(after);
}
}  // namespace

void MoveToViewEnd(EditWindw& grid, bool last) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    if (!ledger.accountOpen) return;
    // The thumb's row checks: the row being edited is committed or refused,
    // an empty new row at the end is dropped.
    GridEvent thumb;
    thumb.kind = GridEventPointer;
    thumb.action = GridActionThumb;
    thumb.cellIndex = last ? ledger.visibleCount - 1 : 0;
    if (!grid.HandleGridEvent(thumb)) return;
    int row = 0;
    if (last) {
        rows.ScrollToEnd();
        row = ledger.visibleCount - 1 - rows.topIndex;
    } else {
        rows.topIndex = 0;
    }
    rows.SetTop(rows.topIndex);
    grid.FillRows(rows.topNode);
    grid.FocusCell(row < 0 ? 0 : row, DATE_FLD);
    GridEvent after;
    after.kind = GridEventPointer;
    after.action = GridActionNone;
    after.cellIndex = thumb.cellIndex;
    grid.HandleGridEvent(after);
}

int FocusedCellIndex(const EditWindw& grid) {
    int index = GetDlgCtrlID(GetFocus()) - GridControlBaseId;
    // A scroll action with the focus outside the grid (the scroll bar, the
    // totals) works on the grid's current cell rather than a foreign index.
    if (index < 0 || index >= grid.RowCount() * FieldCount) index = FieldCount * grid.m_Focus + grid.m_Field;
    return index;
}

void OnMainVScroll(HWND window, WPARAM wParam) {
    WindowState* state = StateOf(window);
    if (!state) return;
    EditWindw& grid = state->grid;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: SendKey(grid, GridKeyUp); break;
    case SB_LINEDOWN: SendKey(grid, GridKeyDown); break;
    case SB_PAGEUP: SendKey(grid, GridKeyPageUp); break;
    case SB_PAGEDOWN: SendKey(grid, GridKeyPageDown); break;
    case SB_THUMBPOSITION: ThumbReleased(grid, ReleasedThumbPosition(HIWORD(wParam))); break;
    default: break;
    }
}
