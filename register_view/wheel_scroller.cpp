#include "register_view/wheel_scroller.h"

#include <windows.h>

WheelScroller::WheelScroller() {
    UINT lines = 0;
    BOOL read = SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    Init(read != FALSE, lines);
}

WheelScroller::WheelScroller(bool settingRead, unsigned linesPerNotch) { Init(settingRead, linesPerNotch); }

void WheelScroller::Init(bool settingRead, unsigned linesPerNotch) {
    settingRead_ = settingRead;
    unsigned lines = settingRead ? linesPerNotch : 3u;
    // WHEEL_PAGESCROLL (UINT_MAX) and anything above a page count as a page.
    if (lines > static_cast<unsigned>(PageSize)) lines = PageSize;
    linesPerNotch_ = static_cast<int>(lines);
}

int WheelScroller::Steps(int delta) {
    int sum = delta + remainder_;
    remainder_ = sum % NotchDelta;
    return -(sum / NotchDelta) * linesPerNotch_;
}
