// The scroll bar's actions, turned into grid events.
#include <windows.h>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "shell/main_window_internal.h"

namespace {
constexpr int GridCellCount = RowCount * FieldCount;

void SendKey(int key) {
    GridEvent event;
    event.kind = GridEventKey;
    event.action = GridActionNone;
    event.key = key;
    event.cellIndex = FocusedCellIndex();
    g_Grid.HandleGridEvent(event);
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

void ThumbReleased(int position) {
    GridEvent thumb;
    thumb.kind = GridEventPointer;
    thumb.action = GridActionThumb;
    thumb.cellIndex = position;
    if (!g_Grid.HandleGridEvent(thumb)) return;
    // The grid may just have dropped the blank new row the bar counted.
    g_Register.Recalculate();
    if (position > g_Register.visibleCount - 1) position = g_Register.visibleCount - 1;
    if (position < 0) position = 0;
    if (position >= LastRow || g_Register.visibleCount >= LastRow) {
        g_Register.topIndex = position;
        g_Register.SetTop(position);
        g_Register.FillRows(g_Register.topNode);
        g_Grid.FocusCell(0, DATE_FLD);
    } else {
        // Only the cursor moves, but the row just committed is left: its
        // record takes its place first (the next fill repositions this row).
        g_Register.FillRows(g_Register.topNode);
        g_Grid.FocusCell(position, DATE_FLD);
    }
    GridEvent after;
    after.kind = GridEventPointer;
    after.action = GridActionNone;
    after.cellIndex = position;
    g_Grid.HandleGridEvent(after);
}
}  // namespace

void MoveToViewEnd(bool last) {
    if (!g_Register.accountOpen) return;
    // The thumb's row checks: the row being edited is committed or refused,
    // an empty new row at the end is dropped.
    GridEvent thumb;
    thumb.kind = GridEventPointer;
    thumb.action = GridActionThumb;
    thumb.cellIndex = last ? g_Register.visibleCount - 1 : 0;
    if (!g_Grid.HandleGridEvent(thumb)) return;
    int row = 0;
    if (last) {
        g_Register.ScrollToEnd();
        row = g_Register.visibleCount - 1 - g_Register.topIndex;
    } else {
        g_Register.topIndex = 0;
    }
    g_Register.SetTop(g_Register.topIndex);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(row < 0 ? 0 : row, DATE_FLD);
    GridEvent after;
    after.kind = GridEventPointer;
    after.action = GridActionNone;
    after.cellIndex = thumb.cellIndex;
    g_Grid.HandleGridEvent(after);
}

int FocusedCellIndex() {
    int index = GetDlgCtrlID(GetFocus()) - GridControlBaseId;
    // A scroll action with the focus outside the grid (the scroll bar, the
    // totals) works on the grid's current cell rather than a foreign index.
    if (index < 0 || index >= GridCellCount) index = FieldCount * g_Grid.m_Focus + g_Grid.m_Field;
    return index;
}

void OnMainVScroll(HWND /*window*/, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case SB_LINEUP: SendKey(GridKeyUp); break;
    case SB_LINEDOWN: SendKey(GridKeyDown); break;
    case SB_PAGEUP: SendKey(GridKeyPageUp); break;
    case SB_PAGEDOWN: SendKey(GridKeyPageDown); break;
    case SB_THUMBPOSITION: ThumbReleased(ReleasedThumbPosition(HIWORD(wParam))); break;
    default: break;
    }
}
