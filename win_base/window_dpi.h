#pragma once
// The DPI a window is drawn at: the monitor's under per-monitor awareness,
// the system's on systems that know no other.
#include <windows.h>

int WindowDpi(HWND window);
// The DPI of the screen as a whole (before any window exists).
int SystemDpi();
// A system metric (SM_CXFRAME...) as a window at that DPI has it.
int MetricForDpi(int index, int dpi);
// The DPI a window's own layout was last made for (kept with the window, set
// when the window learns of a new DPI), or its WindowDpi until one is set.
int LayoutDpi(HWND window);
void SetLayoutDpi(HWND window, int dpi);  // 0: forget it (before the window goes)
