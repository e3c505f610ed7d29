#include "storage/options_save_failure_win.h"

#include "storage/path_parts.h"
#include "storage/save_failure_win.h"
#include "win_base/windows_error_text.h"

namespace {
std::string SystemText(DWORD error) {
    std::string text = WindowsErrorWords(error);
    while (!text.empty() &&
           (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    if (text.empty()) text = "Windows reports an error";
    return text + " (error " + std::to_string(error) + ")";
}

std::string Cause(const std::string& optionsPath, DWORD error) {
    switch (SaveFailureOf(error, optionsPath)) {
    case SaveFailure::FileInUse: return "another program is using it";
    case SaveFailure::FolderIsAFile: return FolderOf(optionsPath) + " is a file, not a folder";
    case SaveFailure::AccessDenied:
        return "Windows denied access (the folder or the file is read-only, or you may not write there)";
    case SaveFailure::WriteProtected: return "the medium is write-protected";
    case SaveFailure::DiskFull: return "the disk is full";
    case SaveFailure::DriveGone:
        return "the folder " + FolderOf(optionsPath) + " is not there and could not be made";
    case SaveFailure::Other: break;
    }
    return SystemText(error);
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
