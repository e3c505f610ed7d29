#pragma once
// What the user starts from the start-up choice and the File and Edit menus.
// Each works on the state of the main window it was started from.
#include <string>

#include "core/register.h"
#include "register_view/window_state.h"

// What Open Account is to open.
struct OpenRequest {
    enum Kind { PickFromList, KnownFile };
    Kind kind = PickFromList;
    std::string path;  // KnownFile: the account file ("new": nothing is opened)

    static OpenRequest Pick() { return OpenRequest(); }
    static OpenRequest File(const std::string& path) { return OpenRequest{KnownFile, path}; }
};

void ChooseAccountAtStart(WindowState& window);
void ChooseAccountAfterDelete(WindowState& window);
void OpenAccount(WindowState& window, const OpenRequest& request);
void CloseAccount(WindowState& window);
// The new account's header goes into the window's account.
void CreateAccount(WindowState& window);
void DeleteAccount(WindowState& window);
void BalanceCheckbook(const Register& ledger);
