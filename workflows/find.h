#pragma once
// Find: the modeless dialog and the search through the register.
#include <windows.h>

HWND FindDialogWindow();          // null while no Find dialog is open (message loop)
void CloseFindDialog();           // menus opening, input errors, opening and creating accounts
void RunFindCommand(HWND mainWindow);  // command 1040, after its guard
// F3: Find Next with the last find text and options, or Find (with its guard)
// when nothing has been searched for yet.
void RunFindNextCommand(HWND mainWindow);
// True for the registered "finddlg_Find" message; then runs Find Next.
bool HandleFindMessage(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam);
