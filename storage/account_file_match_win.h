#pragma once
#include "storage/open_account.h"

// Whether the files of an account already hold exactly what a save would
// write: the account's header and records, and the seven side-file texts.
bool AccountFilesMatchLedger(const char* accountPath, const Account& account);
