#include "shell/close_check.h"

#include <string>

#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "storage/account_file.h"
#include "win_base/message_box.h"

namespace {
// True for Cancel: close without the changes.
bool CloseWithoutSaving(HWND window) {
    std::string text = std::string("The latest changes to the account \"") + g_AccountData.accountName +
                       "\" could not be saved.\n\nChoose Retry to try saving them again, or Cancel to close "
                       "Tillory without them.";
    return MessageBoxA(window, text.c_str(), "Changes Not Saved", MB_RETRYCANCEL | MB_ICONWARNING) == IDCANCEL;
}
}  // namespace

bool ReadyToClose(HWND window) {
    if (!g_Register.accountOpen) return true;
    while (!CheckForErrors(window)) {
        // A row to correct (its message shown) keeps the window open.
        if (!UnsavedAfterFailedSave()) return false;
        if (CloseWithoutSaving(window)) return true;
    }
    return true;
}
