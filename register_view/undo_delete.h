#pragma once
// Undo Delete Transaction: the one transaction deleted last in the open
// account, until it is put back or the account closes.
#include "core/trans_record.h"

// The Edit menu item, enabled only while there is a transaction to put back.
constexpr int UndoDeleteCommandId = 1050;

// After Delete Transaction took record out of the list.
void TransactionDeleted(const TransRecord& record);
void ForgetDeletedTransaction();
bool HasDeletedTransaction();
// The Edit command (after its guard): the transaction goes back where it
// sorts, the grid shows it with the cursor in its Date field when the view
// shows it, and the account is saved.
void UndoDeleteTransaction();
