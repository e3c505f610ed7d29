#pragma once
// Opening an account file as a command: storage reads it into the account,
// and what it has to say is shown here.
#include "storage/open_account.h"

// Reads the account file at path into the account's ledger and header; false
// (after the message) when it cannot be read or is no account.
bool LoadAccountFile(const char* path, Account& account);
