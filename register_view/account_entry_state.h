#pragma once
// What faster entry keeps for the open account: the description index and the
// transaction Undo Delete Transaction can put back.
#include "storage/open_account.h"

void EntryStateAccountOpened(Account& account);  // after an account was loaded or created
void EntryStateAccountClosed(Account& account);
