#pragma once
// The save as a command: storage writes the account, and the messages it
// leaves are shown here.
#include "register_view/edit_grid.h"
#include "storage/open_account.h"

// Puts the grid's focused record where it sorts, then writes the grid's
// account back; false (after the message) when it was not saved, and the
// ledger then stays marked modified.
bool SaveShownAccount(EditWindw& grid);
// SaveShownAccount, except that nothing is written when the account's files
// already hold what the save would write and nothing is marked changed.
bool SaveShownAccountIfChanged(EditWindw& grid);
// The save of an account no grid shows (or one whose rows are settled): the
// ledger is written as it stands.
bool SaveAccountAndShow(Account& account);
// On read-only media: shows the message and returns true, so a command that
// would save stops there.  Otherwise false, and nothing is shown.
bool RefusedOnReadOnlyMedia();
