#pragma once
// The one call that hands a web address to the system shell.  Tests replace
// the pointer to record the call instead of starting a browser.
#include <windows.h>

using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);

extern ShellExecuteFunction g_ShellExecuteA;  // ShellExecuteA unless replaced
