#pragma once
#include <windows.h>

#include "win_base/main_window_state.h"

// Information message over the main window with an OK button.
inline int ShowInfo(const char* text, const char* caption) {
    return MessageBoxA(g_hWndMain, text, caption, MB_OK | MB_ICONINFORMATION);
}
