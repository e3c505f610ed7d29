#pragma once
#include <windows.h>

#include <string>

#include "win_base/main_window_state.h"
#include "win_base/wide_path.h"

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

// The same for a text in UTF-8: one that names a path.
inline int ShowInfoUtf8(const std::string& text, const char* caption) {
    return MessageBoxW(MessageOwner(), WideText(text).c_str(), WideText(caption).c_str(),
                       MB_OK | MB_ICONINFORMATION);
}
