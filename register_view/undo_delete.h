#pragma once
// Undo Delete Transaction: the one transaction deleted last in an account
// (held in it), until it is put back or the account closes.
#include "core/trans_record.h"
#include "register_view/edit_grid.h"
#include "storage/open_account.h"

// The Edit menu item, enabled only while there is a transaction to put back.
constexpr int UndoDeleteCommandId = 1050;

// After Delete Transaction took record out of the list.
void TransactionDeleted(Account& account, const TransRecord& record);
void ForgetDeletedTransaction(Account& account);
bool HasDeletedTransaction(const Account& account);
// The Edit command (after its guard): the transaction goes back where it
// sorts, the grid shows it with the cursor in its Date field when the view
// shows it, and the account is saved.
void UndoDeleteTransaction(EditWindw& grid);
