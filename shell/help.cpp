// The Help command: the help page in the system's web browser.
#include "shell/app_commands.h"
#include "win_base/build_settings.h"
#include "win_base/shell_open.h"

// Failing to open it (no browser, no network) is not reported.
void OpenHelp(HWND owner) { g_ShellExecuteA(owner, nullptr, HelpAddress, nullptr, nullptr, SW_SHOWNORMAL); }
