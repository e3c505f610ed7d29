#pragma once
// Steps shared between the account workflows.
#include "core/register.h"

// Lets the user pick an account from the open list; on success
// CurrentAccountPath holds it, otherwise CurrentAccountPath is empty.
bool PickAccountToOpen();
// On success SelectedAccountPath, SelectedAccountName and SelectedFileName
// describe the picked account; CurrentAccountPath is left as it was.
bool PickAccountToDelete();
// On success CurrentAccountPath holds the full path for a new account file.
bool PickNewAccountFile();
// 0 when the current directory can be searched; -1 after "The disk is not ready.".
int CheckDiskReady();

// The "Data Entry Error" message for a Recalculate status other than BalanceOk.
void ShowBalanceStatusError(BalanceStatus status);
// Loads the account-info texts of the account at accountPath (rewriting a
// missing or damaged side file); a damaged one is told in one message.
void LoadAccountInfoFor(const char* accountPath);
// The text of CurrentAccountPath while no account file is chosen.
extern const char* const NewAccountMarker;  // "new"
