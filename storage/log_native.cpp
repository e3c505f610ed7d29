// The log's clock outside Windows (native tests and tools).
#ifndef _WIN32
#include <chrono>

#include "storage/log.h"

int LogMessage(const char* format, ...) {
    if (!LoggingEnabled()) return 1;
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    va_list args;
    va_start(args, format);
    int result = WriteLogLine(ms, format, args);
    va_end(args);
    return result;
}
#endif
