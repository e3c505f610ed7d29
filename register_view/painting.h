#pragma once
#include <windows.h>

#include "storage/account_data.h"
#include "win_base/dpi_scale.h"

#include "win_base/surface_colours.h"

// Both draw the 96-DPI layout scaled to dpi, in the colours given (Tillory's
// own unless a high-contrast scheme is on).
void DrawFrame(HDC dc, int dpi = BaseDpi, const SurfaceColours& colours = SurfaceColoursFor(false));
void DrawHeadings(HDC dc, int dpi = BaseDpi, const SurfaceColours& colours = SurfaceColoursFor(false));
// shown: the header of the account the window shows, or null for none.
void SetMainTitle(HWND hWnd, const ACCOUNTDATA* shown);
