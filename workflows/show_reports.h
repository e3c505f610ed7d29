#pragma once
// View > Reports for the open account: today from the clock, the scheduled
// occurrences ahead, then the window.
#include <windows.h>

#include "workflows/reports_window.h"

struct Account;

constexpr int CmdReports = 1100;  // View > Reports...

// The window's inputs for an account: its ledger and name, today, and the
// scheduled occurrences and forecast days of its schedule file (none when
// the file is missing or cannot be read; opening the account says why).
ReportsArgs ReportsArgsFor(HWND owner, const Account& account, int dateFormat, int today);
void ShowReports(HWND owner, const Account& account, int dateFormat);
