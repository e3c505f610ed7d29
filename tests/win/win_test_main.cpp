// Main of every in-process Win32 test program: a private window station and
// desktop let windows be created without a display.
#include <windows.h>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    HWINSTA station = CreateWindowStationA("TilloryTests", 0, WINSTA_ALL_ACCESS, nullptr);
    if (station && SetProcessWindowStation(station)) {
        HDESK desktop = CreateDesktopA("TilloryTestDesk", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        if (desktop) SetThreadDesktop(desktop);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
