#include "shell/close_check.h"

#include <string>

#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "storage/account_file.h"
#include "win_base/message_box.h"
#include "register_view/window_state.h"

namespace {
// True for Cancel: close without the changes.
bool CloseWithoutSaving(HWND window, const Account& account) {
    std::string text = std::string("The latest changes to the account \"") + account.header.accountName +
                       "\" could not be saved.\n\nChoose Retry to try saving them again, or Cancel to close "
                       "Tillory without them.";
    return MessageBoxA(window, text.c_str(), "Changes Not Saved", MB_RETRYCANCEL | MB_ICONWARNING) == IDCANCEL;
}
}  // namespace

bool ReadyToClose(HWND window) {
    WindowState* state = StateOf(window);
    if (!state || !state->account.ledger.accountOpen) return true;
    while (!CheckForErrors(state->grid)) {
        // A row to correct (its message shown) keeps the window open.
        if (!state->account.saveFailed) return false;
        if (CloseWithoutSaving(window, state->account)) return true;
    }
    return true;
}
