#pragma once
#include <windows.h>

#include "storage/account_data.h"
#include "win_base/dpi_scale.h"

// Both draw the 96-DPI layout scaled to dpi.
void DrawFrame(HDC dc, int dpi = BaseDpi);
void DrawHeadings(HDC dc, int dpi = BaseDpi);
// shown: the header of the account the window shows, or null for none.
void SetMainTitle(HWND hWnd, const ACCOUNTDATA* shown);
