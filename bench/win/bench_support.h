#pragma once
// What every Windows benchmark needs: a millisecond clock, the best of a
// series, and a window station of its own so it runs without an X display.
#include <windows.h>

#include <algorithm>
#include <vector>

inline double Now() {
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// The best of the rounds: the figures compare fixed costs, which other work
// on the machine only ever adds to.
inline double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

inline void UsePrivateDesktop() {
    HWINSTA station = CreateWindowStationA("TilloryBench", 0, WINSTA_ALL_ACCESS, nullptr);
    if (station && SetProcessWindowStation(station)) {
        HDESK desktop = CreateDesktopA("TilloryBenchDesk", nullptr, nullptr, 0, GENERIC_ALL, nullptr);
        if (desktop) SetThreadDesktop(desktop);
    }
}
