#pragma once
// Entry points of the small shell commands and dialogs.
#include <windows.h>

#include <string>

INT_PTR CALLBACK IntroScreenProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
void LaunchCalculator(HWND owner);
void OpenHelp(HWND owner);
// The help page beside the program when the folder holds it, else HelpAddress.
std::string HelpTarget(const std::string& baseFolder);
void RegisterHotLinkClass(HINSTANCE instance, const char* cursorName, int backgroundFlag);
// Restricts DLL search to System32 (the program runs from removable drives).
void RestrictDllSearch();
