#pragma once
// The start-up password check, over the verifier kept in the options.
#include <windows.h>

enum PasswordAnswer { PasswordGoOn = 0, PasswordCancelled = 1, PasswordQuit = 2 };

class PasswordCheck {
public:
    virtual ~PasswordCheck() = default;
    bool HasPassword() const;
    PasswordAnswer Check(HWND owner);
};

constexpr int PasswordEditId = 2300;
constexpr int PasswordMaxLength = 8;
