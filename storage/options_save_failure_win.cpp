/*
 * Builds the message for settings that could not be written. SettingsNotSavedText puts the path,
 * the cause and what happens next together; Cause words the common errors itself and leaves the
 * others to SystemText, which asks Windows.
 */
#include "storage/options_save_failure_win.h"

#include "win_base/wide_path.h"

namespace {
std::string FolderOf(const std::string& path) {
    size_t cut = path.find_last_of('\\');
    return cut == std::string::npos ? path : path.substr(0, cut);
}

std::string SystemText(DWORD error) {
    wchar_t buffer[512] = {};
    // System messages may hold inserts such as %1; no arguments are passed, so they have to be
    // ignored. A code without a text gives length 0 and falls through to the general wording
    // below.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                  buffer, 512, nullptr);
    std::string text = Utf8Text(buffer, length);  // the message is UTF-8, as the path in it
    // System texts usually end in a full stop and a line break. Both go, because the error number
    // follows here and the caller adds its own full stop: "Incorrect function.\r\n" becomes
    // "Incorrect function (error 1)".
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    if (text.empty()) text = "Windows reports an error";
    return text + " (error " + std::to_string(error) + ")";
}

// The causes carry no final full stop, since SettingsNotSavedText adds it.
std::string Cause(const std::string& optionsPath, DWORD error) {
    switch (error) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "another program is using it";
    case OptionsFolderIsAFile: return FolderOf(optionsPath) + " is a file, not a folder";
    case ERROR_ACCESS_DENIED:
        return "Windows denied access (the folder or the file is read-only, or you may not write there)";
    case ERROR_WRITE_PROTECT: return "the medium is write-protected";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return "the disk is full";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return "the folder " + FolderOf(optionsPath) + " is not there and could not be made";
    default: return SystemText(error);
    }
}
}  // namespace

std::string SettingsNotSavedText(const std::string& optionsPath, DWORD error, bool atExit) {
    std::string text =
        "Tillory could not save its settings in " + optionsPath + ": " + Cause(optionsPath, error) + ".\n";
    if (atExit)
        return text +
               "The date format, the window's place and the most recently used account of this run are "
               "lost; the next start uses the ones saved before.";
    return text +
           "They stay in force while Tillory runs; Tillory tries again at the next change and when it "
           "closes.";
}
