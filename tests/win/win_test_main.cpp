// Main of every in-process Win32 test program: a private window station and
// desktop let windows be created without a display.  The names carry the
// process id: test programs running side by side in one Wine prefix would
// otherwise share a desktop and take the focus from each other.
#include <windows.h>

#include <cstdio>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    char stationName[64];
    char desktopName[64];
    std::snprintf(stationName, sizeof stationName, "TilloryTests%lu", GetCurrentProcessId());
    std::snprintf(desktopName, sizeof desktopName, "TilloryTestDesk%lu", GetCurrentProcessId());
    HWINSTA station = CreateWindowStationA(stationName, 0, WINSTA_ALL_ACCESS, nullptr);
    if (station && SetProcessWindowStation(station)) {
        HDESK desktop = CreateDesktopA(desktopName, nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        if (desktop) SetThreadDesktop(desktop);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
