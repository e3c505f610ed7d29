#pragma once
// Steps shared between the account workflows.
#include "core/register.h"
#include "storage/open_account.h"
#include "workflows/account_list.h"

// Lets the user pick an account from the open list; on success
// account.path holds it, otherwise account.path is empty.
bool PickAccountToOpen(Account& account);
// On success picked describes the account picked in the delete list.
bool PickAccountToDelete(PickedAccount& picked);
// On success account.path holds the full path for a new account file.
bool PickNewAccountFile(Account& account);
// 0 when the current directory can be searched; -1 after "The disk is not ready.".
int CheckDiskReady();

// The "Data Entry Error" message for a Recalculate status other than BalanceOk.
void ShowBalanceStatusError(BalanceStatus status);
// Loads the account-info texts of the account at account.path (rewriting a
// missing or damaged side file); a damaged one is told in one message.
void LoadAccountInfoFor(Account& account);
// The text of an account's path while no account file is chosen.
extern const char* const NewAccountMarker;  // "new"
