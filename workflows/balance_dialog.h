#pragma once
// Balance Checkbook's dialog: the current balance of the bank statement.
#include <windows.h>

#include <cstddef>
#include <string>

constexpr size_t BalanceTextSize = 15;  // 14 characters and a zero

struct BalanceDialogArgs {
    std::string amountText = "0.00";  // shown at first
};

struct BalanceDialogResult {
    bool confirmed = false;
    std::string amountText;  // a valid statement amount when confirmed
};

// OK is refused, with its message, until the text is a valid amount.
BalanceDialogResult ShowBalanceDialog(HWND owner, const BalanceDialogArgs& args);
