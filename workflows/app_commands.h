#pragma once
// Entry points of the small shell commands and dialogs.
#include <windows.h>

#include <string>

#include "window_kit/controls/hot_link_text.h"
#include "workflows/intro_screen.h"

INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void LaunchCalculator(HWND owner);
void OpenHelp(HWND owner);
// The help page beside the program when the folder holds it, else HelpAddress.
std::string HelpTarget(const std::string& baseFolder);
