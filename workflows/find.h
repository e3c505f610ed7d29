#pragma once
// Find: the modeless dialog and the search through the register.
#include <windows.h>

#include "win_base/find_window_handle.h"

void RunFindCommand(HWND mainWindow);  // command 1040, after its guard
// F3: Find Next with the last find text and options, or Find (with its guard)
// when nothing has been searched for yet.
void RunFindNextCommand(HWND mainWindow);
// True for the registered "finddlg_Find" message; then runs Find Next.
bool HandleFindMessage(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam);
