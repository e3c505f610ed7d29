#pragma once
// What every Windows benchmark needs: a millisecond clock, the best of a
// series, a window station of its own so it runs without an X display, and
// the raw write that saves are measured against.
#include <windows.h>

#include <algorithm>
#include <string>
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

// Writes size bytes in 1 MB pieces into a fresh file, flushes and closes:
// what any save must pay.  The piece stays hot in the cache, so the figure is
// the write alone, without reading the bytes from anywhere.
inline double RawWrite(const std::string& path, size_t size) {
    static const std::vector<char> piece(1 << 20, 'x');
    double start = Now();
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    for (size_t left = size; left;) {
        DWORD n = static_cast<DWORD>(std::min(left, piece.size())), written = 0;
        WriteFile(h, piece.data(), n, &written, nullptr);
        left -= n;
    }
    FlushFileBuffers(h);
    CloseHandle(h);
    return Now() - start;
}

// The same into a fresh file that then replaces path: the least an atomic
// save can cost.
inline double RawWriteAndReplace(const std::string& path, size_t size) {
    std::string temp = path + ".tmp";
    double start = Now();
    RawWrite(temp, size);
    MoveFileExA(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return Now() - start;
}
