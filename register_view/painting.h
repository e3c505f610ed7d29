#pragma once
#include <windows.h>

#include "win_base/dpi_scale.h"

// Both draw the 96-DPI layout scaled to dpi.
void DrawFrame(HDC dc, int dpi = BaseDpi);
void DrawHeadings(HDC dc, int dpi = BaseDpi);
void SetMainTitle(HWND hWnd, bool withName);
