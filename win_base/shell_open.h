#pragma once
// The one call that hands a web address or the help page to the system
// shell.  Tests replace the pointer to record the call instead of starting a
// browser.  The wide form, so a page in any folder can be opened.
#include <windows.h>

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

extern ShellExecuteFunction g_ShellExecuteW;  // ShellExecuteW unless replaced
