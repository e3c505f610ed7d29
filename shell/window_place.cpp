/*
 * Decides where a window opens from a stored rectangle and the work area of a monitor.
 * PlaceOnNearestMonitor builds the rectangle and asks Windows for the nearest monitor, then
 * PlaceOnWorkArea does the arithmetic without any system call, in long long so that extreme stored
 * edges do not overflow.
 */
#include "shell/window_place.h"

#include <algorithm>

namespace {
// How much of the caption must be on the screen to drag the window by it.
constexpr long long GripWidth = 100;

// When low is above high, low wins.
long long Clamp(long long value, long long low, long long high) { return std::max(low, std::min(value, high)); }
}  // namespace

RECT PlaceOnWorkArea(const RECT& stored, const RECT& work, int captionHeight) {
    const long long workWidth = static_cast<long long>(work.right) - work.left;
    const long long workHeight = static_cast<long long>(work.bottom) - work.top;
    long long width = static_cast<long long>(stored.right) - stored.left;
    long long height = static_cast<long long>(stored.bottom) - stored.top;
    bool resized = false;
    if (width <= 0 || width > workWidth) {
        width = workWidth;
        resized = true;
    }
    if (height <= 0 || height > workHeight) {
        height = workHeight;
        resized = true;
    }
    long long left = stored.left, top = stored.top;
    // Work area 0 to 1920, stored left 1850, width 800: the overlap is 1920 - 1850 = 70, under
    // 100, so left becomes 1920 - 800 = 1120.
    long long overlap = std::min<long long>(left + width, work.right) - std::max<long long>(left, work.left);
    // A window narrower than 100 must lie wholly within the work area sideways.
    bool captionShown =
        top >= work.top && top + captionHeight <= work.bottom && overlap >= std::min(width, GripWidth);
    if (resized || !captionShown) {
        left = Clamp(left, work.left, work.right - width);
        top = Clamp(top, work.top, work.bottom - height);
    }
    return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + width),
                static_cast<LONG>(top + height)};
}

RECT PlaceOnNearestMonitor(int left, int top, int width, int height) {
    // Keeps left + width within a LONG: 2147483647 + 800 stays 2147483647.
    auto edge = [](long long value) { return static_cast<LONG>(Clamp(value, -0x7FFFFFFFll, 0x7FFFFFFFll)); };
    const RECT stored = {left, top, edge(static_cast<long long>(left) + width),
                         edge(static_cast<long long>(top) + height)};
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoA(MonitorFromRect(&stored, MONITOR_DEFAULTTONEAREST), &monitor)) return stored;
    int caption = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
    return PlaceOnWorkArea(stored, monitor.rcWork, caption);
}
