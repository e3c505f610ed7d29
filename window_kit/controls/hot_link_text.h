#pragma once
// The "HotLinkText" control: blue underlined text with a hand cursor that
// opens its stored target through the shell when clicked.
#include <windows.h>

constexpr UINT HotLinkSetTarget = WM_USER + 1;  // wParam: zero-terminated target

void RegisterHotLinkClass(HINSTANCE instance, const char* cursorName, int backgroundFlag);
LRESULT CALLBACK HotLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The stored target of a link, or null (tests and diagnostics).
const char* HotLinkTarget(HWND link);
