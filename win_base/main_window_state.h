#pragma once
// Process-wide state of the one main window (handles, fonts, brush, offsets):
// the register, storage and the dialogs read it without the window procedure.
#include <windows.h>

constexpr int GridControlBaseId = 1130;
constexpr int OpeningTotalId = 1263;
constexpr int EndingTotalId = 1264;
// The grid's cells take the ids from GridControlBaseId on, seven to a row, for
// at most GridRowIds rows; the two totals' ids follow them.
constexpr int GridRowIds = 19;
constexpr int GridCellIds = GridRowIds * 7;
static_assert(OpeningTotalId == GridControlBaseId + GridCellIds, "the totals follow the cells");
constexpr int ControlCount = GridCellIds + 2;

extern HINSTANCE g_hInst;
extern HWND g_hWndMain;
extern HMENU g_hMenu;
extern HACCEL g_hAccel;
extern HWND ControlHandles[ControlCount];  // by control id - 1130
extern HWND g_hScrollBar;
extern WNDPROC g_EditClassProc;  // the edit class's own procedure
extern int ClientWidth;
extern int GridOffsetX;
extern RECT SavedWindowRect;
extern HFONT RegisterFont;
extern HFONT DialogBoldFont;
extern HFONT FindFont;
extern HBRUSH g_WhiteBrush;
constexpr int ViewCurrentCommandId = 1012;  // View > Current
extern int ViewMenuId;                      // the checked View item
extern bool FirstPaintPending;
