#pragma once
// The main window: its class, creation, layout and procedure.
#include <windows.h>

#include "win_base/main_window_state.h"

void RegisterMainClass(HINSTANCE instance);
HWND CreateMainWindow(HINSTANCE instance, int showCommand);
void RelayoutControls();
// The fonts, the layout's width and the smallest window size for a DPI.
void ApplyLayoutDpi(int dpi);
LRESULT CALLBACK MainWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

DWORD GridCellStyle(int field);
// (SM_CXSCREEN - ClientWidth) / 2: the offset that centres the layout.
int CenteredGridOffset();
// Minimum tracking size computed when the window is created.
extern POINT g_MinTrackSize;
// Sets RegisterFont (and the margins, which a font change resets) on the 135 edit controls.
void SetGridFont();
