/*
 * Checks the program log from the form of a single line, through the switch and the file, to the
 * lines that the error reporter and the exception classes write. The switch, the file path and the
 * time base are shared by the whole program. Tests that change them therefore put the path back
 * and switch logging off at the end, either by hand or through LogCapture.
 */
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>

#include "portable/storage/log_capture.h"
#include "storage/errors.h"
#include "storage/log.h"

namespace {

// FormatLogLine takes a va_list, so this wrapper turns ordinary arguments into one. The line is
// held in a local because va_end must run before the return.
std::string Line(int tenths, const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string line = FormatLogLine(tenths, format, args);
    va_end(args);
    return line;
}

// The caller supplies the time in milliseconds, so stamps can be predicted without waiting.
int WriteAt(long long ms, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int result = WriteLogLine(ms, format, args);
    va_end(args);
    return result;
}

// Stamps are padded with zeros to four digits but not cut when longer, as 12345 shows. A line feed
// is added even to an empty text, and line feeds within the text stay as they are.
TEST(LogLine, StampIsFourOrMoreDigitsThenColonTab) {
    EXPECT_EQ(Line(123, "g_hWnd %i", 42), "0123:\tg_hWnd 42\n");
    EXPECT_EQ(Line(12345, "x"), "12345:\tx\n");
    EXPECT_EQ(Line(0, "%s", ""), "0000:\t\n");
    EXPECT_EQ(Line(7, "two\nlines"), "0007:\ttwo\nlines\n");
}

// The value must be exactly "1": blanks are not trimmed and longer text is refused. A null pointer
// stands for a variable that is not set.
TEST(LogSwitch, OnlyTheValueOneSwitchesItOn) {
    EXPECT_TRUE(LogSwitchFromEnvironment("1"));
    const char* off[] = {nullptr, "", "0", "11", "yes", " 1", "1 "};
    for (const char* value : off) EXPECT_FALSE(LogSwitchFromEnvironment(value)) << (value ? value : "(unset)");
}

TEST(LogSwitch, OffTouchesNoFileAndReturnsOne) {
    std::string path = (std::filesystem::temp_directory_path() / "tillory_log_off.txt").string();
    // A file left by an earlier run would make the check for its absence fail.
    std::remove(path.c_str());
    std::string previous = LogFilePath();
    SetLogFilePath(path);
    SetLoggingEnabled(false);
    // Being switched off counts as success, so the result is 1 just as for a written line; 0 is
    // left for a file that cannot be opened.
    EXPECT_EQ(LogMessage("DataFile::CloseFile: nResult %i, error %i", 1, 2), 1);
    EXPECT_FALSE(std::filesystem::exists(path));
    SetLogFilePath(previous);
}

TEST(LogSwitch, OnAppendsLinesStampedFromTheFirstLine) {
    LogCapture log;
    EXPECT_EQ(WriteAt(1000, "first"), 1);
    // LogCapture has reset the time base, so the first line sets it to 1000 and is stamped 0000.
    // This line comes 12300 ms later, which is 123 tenths of a second.
    EXPECT_EQ(WriteAt(1000 + 12300, "g_hWnd %i", 42), 1);
    std::string raw = log.Raw();
    // Text mode: a line feed is stored as CR LF on Windows.
#ifdef _WIN32
    EXPECT_EQ(raw, "0000:\tfirst\r\n0123:\tg_hWnd 42\r\n");
#else
    EXPECT_EQ(raw, "0000:\tfirst\n0123:\tg_hWnd 42\n");
#endif
}

TEST(LogSwitch, UnopenableFileGivesZero) {
    std::string previous = LogFilePath();
    SetLoggingEnabled(true);
    // The parent folder does not exist, so the file cannot be opened for writing.
    SetLogFilePath((std::filesystem::temp_directory_path() / "no_such_folder_tillory" / "Log.txt").string());
    EXPECT_EQ(LogMessage("lost"), 0);
    SetLoggingEnabled(false);
    SetLogFilePath(previous);
}

// A prefix is a log line of its own, written before the text. Levels 1 to 3 have one; 0 and the
// unknown level 9 write the text alone.
TEST(ErrorReporterLevels, PrefixLinesBeforeTheText) {
    LogCapture log;
    ErrorReporter reporter;
    reporter.Report("zero", 0);
    reporter.Report("one", 1);
    reporter.Report("two", 2);
    reporter.Report("three", 3);
    reporter.Report("nine", 9);
    std::vector<std::string> expected = {
        "zero", "Warning: ", "one", "ERROR: ", "two", "FATAL ERROR: ", "three", "nine"};
    EXPECT_EQ(log.Messages(), expected);
}

struct ReportCase {
    int kind;  // 0 serializer, 1 deserializer, 2 account info
    int code;
    const char* header;
    const char* message;
};

// Each report writes two lines, the header of its class and the message for its code. A code
// outside the known ones, including a negative one, still gets both lines, with a general message
// as the second.
TEST(ExceptionReports, HeaderThenMessageForCode) {
    const ReportCase cases[] = {
        {0, 0, "ExceptionsSerializer Error: ", "Serializer: File not found."},
        {0, 1, "ExceptionsSerializer Error: ", "Serializer: WriteFile was not successful."},
        {0, 2, "ExceptionsSerializer Error: ", "Serializer: Number of bytes written not correct."},
        {0, 7, "ExceptionsSerializer Error: ", "Serializer unknown problem,"},
        {1, 0, "DeSerializerExceptions Error: ", "DeSerializer: File not found."},
        {1, 1, "DeSerializerExceptions Error: ", "DeSerializer: Invalid file size."},
        {1, 2, "DeSerializerExceptions Error: ", "DeSerializer: ReadFile not successful."},
        {1, 3, "DeSerializerExceptions Error: ", "DeSerializer: Number of bytes read is not correct."},
        {1, 4, "DeSerializerExceptions Error: ", "DeSerializer: Boolean value read is corrupted."},
        {1, -1, "DeSerializerExceptions Error: ", "Serializer unknown problem,"},
        {2, 0, "ExceptionsInitialization Error: ", "Initialization: Version type is incorrect."},
        {2, 1, "ExceptionsInitialization Error: ", "Initialization: Version number is incorrect."},
        {2, 2, "ExceptionsInitialization Error: ", "Initialization class unknown problem,"},
    };
    for (const ReportCase& c : cases) {
        // A new capture for each case starts with an empty file, so lines of the case before
        // cannot be counted again.
        LogCapture log;
        ErrorReporter reporter;
        if (c.kind == 0) ExceptionsSerializer(c.code).ReportError(reporter);
        if (c.kind == 1) ExceptionsDeSerializer(c.code).ReportError(reporter);
        if (c.kind == 2) ExceptionsAcctInfoCreditCard(c.code).ReportError(reporter);
        std::vector<std::string> expected = {c.header, c.message};
        EXPECT_EQ(log.Messages(), expected) << c.kind << "/" << c.code;
    }
}

}  // namespace
