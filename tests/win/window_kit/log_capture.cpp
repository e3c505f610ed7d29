/*
 * Points the application's log at a temporary file named after the process id, reads it back on
 * request, then switches logging off and restores the former path.
 */
#include "win/window_kit/log_capture.h"

#include <windows.h>

#include <fstream>
#include <sstream>

#include "storage/log.h"

LogCapture::LogCapture() {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    path_ = std::string(folder) + "tillory_dialogs_log_" + std::to_string(GetCurrentProcessId()) + ".txt";
    // Removes what an earlier process with the same id may have left, so the text starts empty.
    DeleteFileA(path_.c_str());
    savedPath_ = LogFilePath();
    SetLogFilePath(path_);
    SetLoggingEnabled(true);
}

LogCapture::~LogCapture() {
    SetLoggingEnabled(false);
    SetLogFilePath(savedPath_);
    DeleteFileA(path_.c_str());
}

std::string LogCapture::Text() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
