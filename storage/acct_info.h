#pragma once
// The account-info side file: seven texts beside each account file.
#include <string>

constexpr int AcctInfoStringCount = 7;  // index i belongs to dialog control 2320 + i
extern std::string g_AcctInfoStrings[AcctInfoStringCount];

// The account path with "I" before its last four characters
// ("...\CHECK1.CKB" -> "...\CHECK1I.CKB").
std::string SideFilePath(const std::string& accountPath);

// Replaces the seven texts with the side file of that account; a missing or
// damaged side file is rewritten from what could be read.  A side file held
// by another program (after a moment's wait) is left alone: the texts stay
// unknown, and no save writes over it until the user enters texts.  Never
// shows anything.
void LoadAcctInfo(const char* accountPath);
// Writes the side file of that account from the seven texts; silent on failure.
// Returns whether it was written (callers may ignore it).
bool SaveAcctInfo(const char* accountPath);
// Whether the texts of the open account could not be read from its side file.
bool AcctInfoUnknown();
// The user has entered the seven texts (Account Info): they are the ones to keep.
void MarkAcctInfoEntered();
