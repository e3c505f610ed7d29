#pragma once
// The scheduled transactions' commands and hooks for the main window: the
// one place they reach the open account.
#include <windows.h>

void ScheduleThisTransactionCommand(HWND window);
void ScheduledTransactionsCommand(HWND window);
// When an account has opened: its due ones, the forecast, the midnight check.
void OfferDueTransactionsAtOpen();
void OnDueCheckTimer(HWND window);
