#pragma once
// The Checking Account Info dialog: the open account's seven info texts, shown
// and edited.
#include <windows.h>

#include <array>
#include <string>

#include "storage/acct_info.h"

using AccountInfoStrings = std::array<std::string, AcctInfoStringCount>;

struct AccountInfoDialogArgs {
    AccountInfoStrings texts;
};

struct AccountInfoDialogResult {
    bool confirmed = false;
    AccountInfoStrings texts;  // as typed, when confirmed
};

AccountInfoDialogResult ShowAccountInfoDialog(HWND owner, const AccountInfoDialogArgs& args);
