#pragma once
// The command guards and the Edit commands that change the register.
#include <windows.h>

bool CheckFocusedRow();
bool CheckForErrors(HWND hWnd);
bool CheckForErrorBeforeFind(HWND hWnd);
void NewTransaction();
void DeleteTransaction();  // after the main window's "Are you sure?" was answered Yes
