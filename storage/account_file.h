#pragma once
// Account files: the 128-byte header and one 128-byte record per transaction.
#include <windows.h>

#include <string>

#include "storage/account_data.h"
#include "storage/save_failure.h"

class DataFile;  // the one class that touches account files (storage/data_file_win.h)

extern ACCOUNTDATA g_AccountData;  // header of the open account

DataFile& TheDataFile();
bool FileExists(const char* path);
bool LoadAccountFile(const char* path);
// Writes the open account back; false (after the message) when it was not saved,
// and the register then stays marked modified.
bool SaveAccount();
// Whether the last save failed: until a later one succeeds, nothing may clear
// the register's modified flag, or the unsaved change would be forgotten.
bool UnsavedAfterFailedSave();
// SaveAccount, except that nothing is written when the account's files
// already hold what the save would write and nothing is marked changed.
bool SaveAccountIfChanged();

// The header alone, as a new account's first file.  False when it could not
// be written, with failure set to the message that says why (for the caller
// to show); nothing is left behind then.
bool WriteAccountHeaderFile(const char* path, const ACCOUNTDATA& header, std::string& failure);
// Reads the 128-byte header of an account file (after "Unable to open account
// %s." when it cannot be opened; false then, and when fewer than 128 bytes).
bool ReadAccountFileHeader(const char* path, ACCOUNTDATA& header);
