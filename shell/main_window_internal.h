#pragma once
// The main window procedure's handlers, one per message.
#include <windows.h>

LRESULT OnMainCommand(HWND window, WPARAM wParam, LPARAM lParam);
void OnMainVScroll(HWND window, WPARAM wParam);
#include "register_view/edit_grid.h"

// Ctrl+Home and Ctrl+End: the first or the last transaction of the view, after
// the row checks of the scroll thumb.
void MoveToViewEnd(EditWindw& grid, bool last);
// The grid cell index for a scroll action: the focused cell, or the grid's
// current cell when the focus is elsewhere.
int FocusedCellIndex(const EditWindw& grid);
