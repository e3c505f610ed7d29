#pragma once
// The start-up password check, over the verifier kept in the options.
#include <windows.h>

#include "window_kit/dialogs/dialog_ids.h"

enum PasswordAnswer { PasswordGoOn = 0, PasswordCancelled = 1, PasswordQuit = 2 };

class PasswordCheck {
public:
    virtual ~PasswordCheck() = default;
    bool HasPassword() const;
    PasswordAnswer Check(HWND owner);
};

constexpr int PasswordMaxLength = 8;
