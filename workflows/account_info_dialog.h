#pragma once
// The Checking Account Info dialog: the open account's seven info texts, shown
// and edited.
#include <windows.h>

#include <array>
#include <string>

#include "storage/acct_info.h"

using AccountInfoTexts = std::array<std::string, AcctInfoStringCount>;

struct AccountInfoDialogArgs {
    AccountInfoTexts texts;
};

struct AccountInfoDialogResult {
    bool confirmed = false;
    AccountInfoTexts texts;  // as typed, when confirmed
};

AccountInfoDialogResult ShowAccountInfoDialog(HWND owner, const AccountInfoDialogArgs& args);
