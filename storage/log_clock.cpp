// The log's clock: the multimedia timer on Windows (winmm), a steady clock
// elsewhere.  The only platform call of the log, kept here so that the rest
// of the log stays plain C++.
#include "storage/log.h"

#ifdef _WIN32
#include "storage/system_library_win.h"

long long LogClockMilliseconds() {
    using TimeGetTime = DWORD(WINAPI*)();
    static TimeGetTime timeGetTime = SystemLibraryFunction<TimeGetTime>("winmm.dll", "timeGetTime");
    // Without winmm the tick count counts the same milliseconds.
    return static_cast<long long>(timeGetTime ? timeGetTime() : GetTickCount());
}
#else
#include <chrono>
long long LogClockMilliseconds() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}
#endif
