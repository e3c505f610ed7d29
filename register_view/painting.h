/*
 * Declares the main window's own drawing and its title update.
 */
#pragma once
#include <windows.h>

void DrawFrame(HDC dc);
void DrawHeadings(HDC dc);
void SetMainTitle(HWND hWnd, bool withName);
