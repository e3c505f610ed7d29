// The log's clock: the multimedia timer on Windows (winmm), a steady clock
// elsewhere.  The only platform call of the log, declared here so that the
// rest of the log stays plain C++.
#include "storage/log.h"

#ifdef _WIN32
extern "C" __declspec(dllimport) unsigned long __stdcall timeGetTime(void);
long long LogClockMilliseconds() { return static_cast<long long>(timeGetTime()); }
#else
#include <chrono>
long long LogClockMilliseconds() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}
#endif
