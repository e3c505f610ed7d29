#pragma once
#include <windows.h>

#include "win_base/main_window_state.h"

// The window a message box belongs to: the dialog that is running, if any.
// A box disables its owner and enables it again when it closes; owned by the
// main window while a modal dialog is up, it would leave the main window
// usable under the dialog.
inline HWND MessageOwner() {
    HWND active = GetActiveWindow();
    if (active && IsWindowEnabled(active)) return active;
    HWND popup = g_hWndMain ? GetLastActivePopup(g_hWndMain) : nullptr;
    if (popup && IsWindowEnabled(popup)) return popup;
    return g_hWndMain;
}

// Information message over the running dialog, or the main window, with an OK button.
inline int ShowInfo(const char* text, const char* caption) {
    return MessageBoxA(MessageOwner(), text, caption, MB_OK | MB_ICONINFORMATION);
}
