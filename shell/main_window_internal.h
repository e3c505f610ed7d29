#pragma once
// The main window procedure's handlers, one per message.
#include <windows.h>

LRESULT OnMainCommand(HWND window, WPARAM wParam, LPARAM lParam);
void OnMainVScroll(HWND window, WPARAM wParam);
// The grid cell index for a scroll action: the focused cell, or the grid's
// current cell when the focus is elsewhere.
int FocusedCellIndex();
