#pragma once
#include <windows.h>

#include "storage/account_data.h"

void DrawFrame(HDC dc);
void DrawHeadings(HDC dc);
// shown: the header of the account the window shows, or null for none.
void SetMainTitle(HWND hWnd, const ACCOUNTDATA* shown);
