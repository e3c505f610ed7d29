#pragma once
// Balance Checkbook: the statement-balance dialog and the comparison.
#include <windows.h>

#include <string>

#include "core/balance_result.h"

constexpr size_t BalanceTextSize = 15;  // 14 characters and a zero

INT_PTR CALLBACK BalanceAmountDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
