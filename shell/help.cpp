// The Help command: the help page in the system's web browser.  The page
// that ships beside Tillory.exe is opened when it is there, so help works
// without a network; otherwise the build's web address.
#include "shell/app_commands.h"
#include "storage/app_paths.h"
#include "win_base/build_settings.h"
#include "win_base/shell_open.h"
#include "win_base/wide_path.h"

std::string HelpTarget(const std::string& baseFolder) {
    if (!baseFolder.empty()) {
        std::string local = baseFolder + LocalHelpFileName;
        DWORD attributes = GetFileAttributesW(WidePath(local).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return local;
    }
    return HelpAddress;
}

// Failing to open it (no browser, no network) is not reported.
void OpenHelp(HWND owner) {
    std::string target = HelpTarget(BaseFolderPath);
    g_ShellExecuteW(owner, nullptr, WideText(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
