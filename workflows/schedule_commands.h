#pragma once
// The scheduled transactions' commands and hooks for the main window: the
// one place they take the open account and its grid apart.
#include <windows.h>

#include "register_view/window_state.h"

void ScheduleThisTransactionCommand(WindowState& state);
void ScheduledTransactionsCommand(WindowState& state);
// When an account has opened: its due ones, the forecast, the midnight check.
void OfferDueTransactionsAtOpen(WindowState& state);
void OnDueCheckTimer(HWND window);
