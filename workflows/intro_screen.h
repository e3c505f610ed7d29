#pragma once
// The intro screen shown before the first account exists.
#include <windows.h>

INT_PTR CALLBACK IntroScreenProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
