#pragma once
// Account files: the 128-byte header and one 128-byte record per transaction.
// Nothing here shows anything: what a load or save has to say is returned.
#include <windows.h>

#include <string>

#include "storage/account_data.h"
#include "storage/open_account.h"
#include "storage/outcome.h"
#include "storage/save_failure.h"

class DataFile;  // the one class that touches account files (storage/data_file_win.h)

DataFile& TheDataFile();
bool FileExists(const char* path);
// Reads the account file at path into the account's ledger and header (its
// path is the caller's to set).  Not loaded: a file that cannot be read or is
// no account; either way the messages say what the caller shows, in order.
LoadResult LoadAccount(const char* path, Account& account);
// Writes the account back to account.path, the ledger as it stands (the
// caller repositions a record being edited first).  Not saved: the ledger then
// stays marked modified, and the messages say why (the caller shows them, in
// order).  Saved: the ledger's changes are marked saved.
SaveResult SaveAccount(Account& account);
// True when nothing is marked changed and the account's files already hold
// what a save would write: the save can then be left out.
bool AccountFilesHoldLedger(const Account& account);

// The header alone, as a new account's first file.  False when it could not
// be written, with failure set to the message that says why (for the caller
// to show); nothing is left behind then.
bool WriteAccountHeaderFile(const char* path, const ACCOUNTDATA& header, std::string& failure);
// Reads the 128-byte header of an account file; false when it cannot be
// opened (TheDataFile().ReadFailure() then holds "Unable to open account
// %s.") and when it has fewer than 128 bytes.
bool ReadAccountFileHeader(const char* path, ACCOUNTDATA& header);
