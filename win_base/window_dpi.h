#pragma once
// The DPI a window is drawn at: the monitor's under per-monitor awareness,
// the system's on systems that know no other.
#include <windows.h>

int WindowDpi(HWND window);
// The DPI of the screen as a whole (before any window exists).
int SystemDpi();
