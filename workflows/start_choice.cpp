#include <windows.h>

#include "workflows/intro_screen.h"
#include "storage/app_paths.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "storage/options_file.h"
#include "storage/account_file.h"
#include "storage/read_only_media.h"
#include "workflows/account_list.h"
#include "workflows/account_workflows.h"
#include "workflows/password_check.h"
#include "workflows/workflow_steps.h"
#include "register_view/save_account.h"

namespace {
constexpr int CreateButton = 1032;
constexpr int OpenButton = 1033;
constexpr int RecentButton = 1034;
constexpr int QuitCommand = 1001;

const char* const NeedAccountText = "You need to create an account to open.";
const char* const NoRecentText =
    "You have not recently opened an account. \nAfter you open an account and then quit, you will "
    "\nbe able to open your most recently used account.";

// SendMessage returns only after the main window has handled the command, so the callers return
// right after it.
void RequestQuit() { SendMessageA(g_hWndMain, WM_COMMAND, QuitCommand, 0); }

void OpenPicked(WindowState& window, int accountCount) {
    if (accountCount == 0) {
        ShowInfo(NeedAccountText, "Open Existing Account");
        return;
    }
    OpenAccount(window, OpenRequest::Pick());
}

void CreateFresh(WindowState& window) {
    if (RefusedOnReadOnlyMedia()) return;  // the choice comes back
    CopyToBuffer(window.account.path, NewAccountMarker);
    CreateAccount(window);
}

void OpenMostRecent(WindowState& window, int accountCount) {
    if (accountCount == 0) {
        ShowInfo(NeedAccountText, "Most Recently Used Account");
        return;
    }
    const OptionsRecord& options = OptionsData();
    char recent[PathBufferSize] = {};
    // The stored field may lack a terminator; it never reaches past its end.
    size_t length = strnlen(options.mostRecent, sizeof options.mostRecent);
    if (length < sizeof recent) memcpy(recent, options.mostRecent, length);
    if (!recent[0]) {
        ShowInfo(NoRecentText, "Most Recently Used Account");
        return;
    }
    OpenAccount(window, OpenRequest::File(recent));
}

INT_PTR CALLBACK AccountChoiceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG: PrepareDialog(dialog, DLG_ACCOUNT_CHOICE, DialogFontBold, 0); return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case CreateButton:
        case OpenButton: EndDialog(dialog, LOWORD(wParam)); return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
}  // namespace

void ChooseAccountAtStart(WindowState& window) {
    if (window.account.ledger.accountOpen) return;
    CopyToBuffer(window.account.path, NewAccountMarker);
    int accountCount = CountAccountFiles();
    for (;;) {
        INT_PTR button = DialogBoxFromTable(g_hWndMain, DLG_INTRO, IntroScreenProc, 0);
        if (button == IDCANCEL) {
            RequestQuit();
            return;
        }
        if (button != CreateButton && button != OpenButton && button != RecentButton) {
            // The dialog could not be shown at all: leave rather than loop.
            RequestQuit();
            return;
        }
        PasswordCheck check;
        PasswordAnswer answer = check.Check(g_hWndMain);
        if (answer == PasswordQuit) {
            RequestQuit();
            return;
        }
        if (answer == PasswordCancelled) continue;
        if (button == OpenButton) OpenPicked(window, accountCount);
        else if (button == CreateButton) CreateFresh(window);
        else OpenMostRecent(window, accountCount);
        if (window.account.ledger.accountOpen) return;
    }
}

void ChooseAccountAfterDelete(WindowState& window) {
    CopyToBuffer(window.account.path, NewAccountMarker);
    int accountCount = CountAccountFiles();
    for (;;) {
        INT_PTR button = DialogBoxFromTable(g_hWndMain, DLG_ACCOUNT_CHOICE, AccountChoiceProc, 0);
        if (button == CreateButton) CreateFresh(window);
        else if (button == OpenButton) OpenPicked(window, accountCount);
        else {
            RequestQuit();
            return;
        }
        if (window.account.ledger.accountOpen) return;
    }
}
