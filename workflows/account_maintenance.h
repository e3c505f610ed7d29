#pragma once
#include "register_view/window_state.h"

// File > Account Info and Options > Password Protect, each after its guard.

// Create, Change and Remove Password: the dialogs, then the verifier written
// to Options.dta at once.
void CreatePassword();
void ChangePassword();
void RemovePassword();
// The account's info texts; saved with the account.
void EditAccountInfo(WindowState& window);
