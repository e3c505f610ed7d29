#pragma once
// The text of a window or control, whole, in the system's code page; a
// missing window has none.
#include <windows.h>

#include <string>

std::string WindowTextOf(HWND window);
