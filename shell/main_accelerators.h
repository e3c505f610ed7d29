#pragma once
// The main window's accelerators as the message loop applies them.
#include <windows.h>

// TranslateAccelerator for the main window; true when msg ran a command.
//
// Wine 8 matches a character accelerator with Alt (Insert Date, Alt+D) on the
// letter's WM_SYSKEYDOWN and keeps it from the window.  The default window
// procedure then sees Alt go down and up with nothing between, takes it for a
// bare Alt press and opens the menu bar, so the next letters typed ran menu
// commands.  Windows matches on WM_SYSCHAR and shows the key-down to the
// default procedure; doing the same here leaves the keyboard in the grid.
bool TranslateMainAccelerator(HWND mainWindow, HACCEL accelerators, MSG& msg);
