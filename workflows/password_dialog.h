#pragma once
// One of the password dialogs of Options > Password Protect (Create, Confirm,
// Change, Confirm New, Remove): what was typed.  The caller wipes the texts.
#include <windows.h>

#include <string>

struct PasswordDialogArgs {
    int index;  // the dialog's table entry: DLG_CREATE_PASSWORD, DLG_CHANGE_PASSWORD, ...
};

struct PasswordDialogResult {
    bool confirmed = false;
    std::string first;   // the one entry (Change Password: the old password)
    std::string second;  // Change Password's new password; empty in the others
};

// The entries take up to 64 characters, so that a longer one is refused with
// its message rather than cut; the controls are emptied before the dialog ends.
PasswordDialogResult ShowPasswordDialog(HWND owner, const PasswordDialogArgs& args);
