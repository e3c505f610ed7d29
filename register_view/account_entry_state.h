#pragma once
// What faster entry keeps for the open account: the description index and the
// Undo history, which lasts while the account is open.
#include "storage/open_account.h"

void EntryStateAccountOpened(Account& account);  // after an account was loaded or created
void EntryStateAccountClosed(Account& account);
