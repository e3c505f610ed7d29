#pragma once
// The account-info side file: seven texts beside each account file.
#include <string>

constexpr int AcctInfoStringCount = 7;  // index i belongs to dialog control 2320 + i
extern std::string g_AcctInfoStrings[AcctInfoStringCount];

std::string SideFilePath(const std::string& accountPath);
