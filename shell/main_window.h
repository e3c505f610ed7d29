#pragma once
// The main window: its class, geometry, child controls, fonts and the
// process-wide window state other parts read.
#include <windows.h>

constexpr int GridControlBaseId = 1130;
constexpr int OpeningTotalId = 1263;
constexpr int EndingTotalId = 1264;
constexpr int ControlCount = 135;  // 19 x 7 grid cells and the two totals

extern HINSTANCE g_hInst;
extern HWND g_hWndMain;
extern HMENU g_hMenu;
extern HACCEL g_hAccel;
extern HWND ControlHandles[ControlCount];  // by control id - 1130
extern HWND g_hScrollBar;
extern WNDPROC g_EditClassProc;            // the edit class's own procedure
extern int ClientWidth;
extern int GridOffsetX;
extern RECT SavedWindowRect;
extern HFONT RegisterFont;
extern HFONT DialogBoldFont;
extern HFONT FindFont;
extern HBRUSH g_WhiteBrush;
extern int ViewMenuId;
extern bool FirstPaintPending;

void RegisterMainClass(HINSTANCE instance);
HWND CreateMainWindow(HINSTANCE instance, int showCommand);
void RelayoutControls();
LRESULT CALLBACK MainWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Moves the View check mark to Current and sets the register's view (opening
// and creating accounts).
void SelectViewCurrent();
