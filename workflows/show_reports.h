#pragma once
// View > Reports for the open account: today from the clock, the scheduled
// occurrences ahead, then the window.
#include <windows.h>

#include <string>

class Register;

constexpr int CmdReports = 1100;  // View > Reports...

void ShowReports(HWND owner, const Register& account, const std::string& accountName, int dateFormat);
