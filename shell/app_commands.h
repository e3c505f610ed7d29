#pragma once
// Entry points of the small shell commands and dialogs.
#include <windows.h>

#include "window_kit/controls/hot_link_text.h"
#include "workflows/intro_screen.h"

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void LaunchCalculator(HWND owner);
void OpenHelp(HWND owner);
// Restricts DLL search to System32 (the program runs from removable drives).
void RestrictDllSearch();
