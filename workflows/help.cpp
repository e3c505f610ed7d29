// The Help command: the help page in the system's web browser.  The page
// that ships beside Tillory.exe is opened when it is there, so help works
// without a network; otherwise the build's web address.
#include <string>

#include "workflows/app_commands.h"
#include "storage/app_paths.h"
#include "win_base/build_settings.h"
#include "win_base/shell_open.h"
#include "win_base/wide_path.h"

namespace {
const char* const HelpCaption = "Tillory Help";

bool Opened(HINSTANCE result) { return reinterpret_cast<INT_PTR>(result) > 32; }
}  // namespace

std::string HelpTarget(const std::string& baseFolder) {
    if (!baseFolder.empty()) {
        std::string local = baseFolder + LocalHelpFileName;
        DWORD attributes = GetFileAttributesW(WidePath(local).c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return local;
    }
    return HelpAddress;
}

// When no browser takes the page (no program is set up for .html files, as on
// a fresh system), the user is told where it is, so F1 never does nothing.
void OpenHelp(HWND owner) {
    std::string target = HelpTarget(BaseFolderPath);
    bool local = target != HelpAddress;
    if (!local && !BaseFolderPath.empty()) {
        std::string text = "The help page " + BaseFolderPath + LocalHelpFileName +
                           " is missing: it is not in Tillory's folder.\n\n"
                           "Tillory opens the help page on the web instead:\n" +
                           HelpAddress;
        MessageBoxW(owner, WideText(text).c_str(), WideText(HelpCaption).c_str(), MB_OK | MB_ICONINFORMATION);
    }
    if (Opened(g_ShellExecuteW(owner, nullptr, WideText(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL))) return;
    std::string text = local ? "No web browser opened Tillory's help page.\n\nThe help page is the file\n" +
                                   target + "\n\nOpen it with a web browser to read it."
                             : "No web browser opened Tillory's help page at\n" + target + ".";
    MessageBoxW(owner, WideText(text).c_str(), WideText(HelpCaption).c_str(), MB_OK | MB_ICONINFORMATION);
}
