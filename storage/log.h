#pragma once
// The diagnostic log.  Off unless switched on (environment TILLORY_LOG=1);
// every call site still passes its text.
#include <cstdarg>
#include <string>

int LogMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Switch and time base, process-wide.
void SetLoggingEnabled(bool on);
bool LoggingEnabled();

// The text of one log line for a stamp of t tenths of a second: "%0.4i:\t",
// the formatted message and a line feed.  Portable, so it is tested natively.
std::string FormatLogLine(int tenths, const char* format, va_list args);
