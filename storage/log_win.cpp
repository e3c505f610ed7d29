// The log's clock on Windows: the multimedia timer.
#include <windows.h>
#include <mmsystem.h>

#include "storage/log.h"

int LogMessage(const char* format, ...) {
    if (!LoggingEnabled()) return 1;
    long long ms = static_cast<long long>(timeGetTime());
    va_list args;
    va_start(args, format);
    int result = WriteLogLine(ms, format, args);
    va_end(args);
    return result;
}
