#include "win_base/window_text.h"

std::string WindowTextOf(HWND window) {
    int length = GetWindowTextLengthA(window);
    if (length <= 0) return std::string();
    // Built in place: a password read through here leaves no second copy.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    int copied = GetWindowTextA(window, &text[0], length + 1);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}
