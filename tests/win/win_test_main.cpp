// Main of every in-process Win32 test program: a private window station and
// desktop let windows be created without a display.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

int main(int argc, char** argv) {
    // One station per process: test programs run in parallel in one Wine
    // prefix must not share a desktop, or they take focus from each other.
    std::string name = "TilloryTests" + std::to_string(GetCurrentProcessId());
    HWINSTA station = CreateWindowStationA(name.c_str(), 0, WINSTA_ALL_ACCESS, nullptr);
    if (station && SetProcessWindowStation(station)) {
        HDESK desktop = CreateDesktopA("TilloryTestDesk", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        if (desktop) SetThreadDesktop(desktop);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
