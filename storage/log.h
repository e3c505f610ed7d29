#pragma once
// The diagnostic log.  Off unless switched on (environment TILLORY_LOG=1);
// every call site still passes its text.
#include <cstdarg>
#include <string>

int LogMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Switch and time base, process-wide.  The switch is read once from the
// environment unless set here first; the base is taken at the first line.
void SetLoggingEnabled(bool on);
// How the environment's TILLORY_LOG value reads: on for exactly "1".
bool LogSwitchFromEnvironment(const char* value);
bool LoggingEnabled();

// The text of one log line for a stamp of t tenths of a second: "%0.4i:\t",
// the formatted message and a line feed.  Portable, so it is tested natively.
std::string FormatLogLine(int tenths, const char* format, va_list args);

// The file the lines go to ("C:\Varnholt\Checkbook\Log.txt" unless changed).
void SetLogFilePath(const std::string& path);
const std::string& LogFilePath();

// timeGetTime on Windows.
long long LogClockMilliseconds();

// The shared body of LogMessage once the platform has read its clock
// (milliseconds): applies the base, formats and appends the line.
int WriteLogLine(long long clockMilliseconds, const char* format, va_list args);
// Forgets the time base, so the next line takes a new one (tests).
void ResetLogTimeBase();
