/*
 * Appends time-stamped lines to the log file when logging is on. LogMessage checks the switch and
 * passes the clock to WriteLogLine, which makes the stamp relative to the first line, has
 * FormatLogLine build the text and appends it.
 */
#include "storage/log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
enum class Switch { Unread, Off, On };
Switch g_switch = Switch::Unread;
bool g_baseTaken = false;
int g_baseTenths = 0;

// A local static is built on first use, so the path is ready even for a call made during static
// initialisation.
std::string& PathStorage() {
    static std::string path = "C:\\Varnholt\\Checkbook\\Log.txt";
    return path;
}
}  // namespace

void SetLoggingEnabled(bool on) { g_switch = on ? Switch::On : Switch::Off; }

bool LogSwitchFromEnvironment(const char* value) { return value && std::strcmp(value, "1") == 0; }

bool LoggingEnabled() {
    // The environment is asked once, and not at all if SetLoggingEnabled was called first.
    if (g_switch == Switch::Unread)
        g_switch = LogSwitchFromEnvironment(std::getenv("TILLORY_LOG")) ? Switch::On : Switch::Off;
    return g_switch == Switch::On;
}

void SetLogFilePath(const std::string& path) { PathStorage() = path; }
const std::string& LogFilePath() { return PathStorage(); }
void ResetLogTimeBase() { g_baseTaken = false; }

std::string FormatLogLine(int tenths, const char* format, va_list args) {
    char prefix[20];
    std::snprintf(prefix, sizeof prefix, "%.4i:\t", tenths);
    std::string line = prefix;
    va_list copy;
    // Formatting runs twice, to measure and to write, and each run uses up its argument list;
    // hence a fresh copy each time.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length > 0) {
        // The extra byte takes the terminator vsnprintf writes; the resize below removes it.
        std::string body(static_cast<size_t>(length) + 1, '\0');
        va_copy(copy, args);
        std::vsnprintf(&body[0], body.size(), format, copy);
        va_end(copy);
        body.resize(static_cast<size_t>(length));
        line += body;
    }
    line += '\n';
    return line;
}

int WriteLogLine(long long clockMilliseconds, const char* format, va_list args) {
    // A signed 32-bit division of the millisecond count, as the stamp is defined.
    int nowTenths = static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(clockMilliseconds)) / 100);
    // With a first line at 5000 ms the base is 50; one at 6250 ms gets 62 - 50 = 12, written
    // "0012:".
    if (!g_baseTaken) {
        g_baseTaken = true;
        g_baseTenths = nowTenths;
    }
    std::string line = FormatLogLine(nowTenths - g_baseTenths, format, args);
    FILE* file = std::fopen(LogFilePath().c_str(), "a+");
    if (!file) return 0;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    return 1;
}

int LogMessage(const char* format, ...) {
    // Logging switched off counts as success; 0 means the file could not be opened.
    if (!LoggingEnabled()) return 1;
    va_list args;
    va_start(args, format);
    int result = WriteLogLine(LogClockMilliseconds(), format, args);
    va_end(args);
    return result;
}
