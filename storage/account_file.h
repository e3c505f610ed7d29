#pragma once
// Account files: the 128-byte header and one 128-byte record per transaction.
#include <windows.h>

#include <string>

#include "storage/account_data.h"
#include "storage/outcome.h"
#include "storage/save_failure.h"

class DataFile;  // the one class that touches account files (storage/data_file_win.h)

extern ACCOUNTDATA g_AccountData;  // header of the open account

DataFile& TheDataFile();
bool FileExists(const char* path);
// Reads the account file at path into the register and its header into
// g_AccountData.  Not loaded: a file that cannot be read or is no account;
// either way the messages say what the caller shows, in order.
LoadResult LoadAccountImage(const char* path);
// Writes the open account back.  Not saved: the register then stays marked
// modified, and the messages say why (the caller shows them, in order).
SaveResult SaveOpenAccount();
// Whether the last save failed: until a later one succeeds, nothing may clear
// the register's modified flag, or the unsaved change would be forgotten.
bool UnsavedAfterFailedSave();
// True when nothing is marked changed and the account's files already hold
// what a save would write: the save can then be left out.
bool AccountFilesHoldRegister();

// The header alone, as a new account's first file.  False when it could not
// be written, with failure set to the message that says why (for the caller
// to show); nothing is left behind then.
bool WriteAccountHeaderFile(const char* path, const ACCOUNTDATA& header, std::string& failure);
// Reads the 128-byte header of an account file; false when it cannot be
// opened (TheDataFile().ReadFailure() then holds "Unable to open account
// %s.") and when it has fewer than 128 bytes.
bool ReadAccountFileHeader(const char* path, ACCOUNTDATA& header);
