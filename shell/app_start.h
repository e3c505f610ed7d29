#pragma once
// The run of the program from the single-instance check to the end of the
// message loop; WinMain only adds the process-wide set-up.
#include <windows.h>

int RunTillory(HINSTANCE instance, int showCommand);

// Finds the executable's folder, creates CKoptions and CKdata when missing
// and fills the fixed paths.  False (after telling the user) when the folder's
// path is too long for the fixed path buffers; nothing is created then.
bool PrepareFolders(const char* commandLine);  // in UTF-8

// Runs until WM_QUIT; returns its wParam.
int RunMessageLoop(HWND mainWindow, HACCEL accelerators);
