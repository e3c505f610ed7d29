#include "register_view/account_entry_state.h"

#include "core/description_index.h"
#include "core/register.h"
#include "register_view/undo_delete.h"

void EntryStateAccountOpened(Account& account) {
    // Built at the first keystroke in a Description cell, not in the open.
    account.descriptions.RebuildLater(&account.ledger.head);
    ForgetDeletedTransaction(account);
}

void EntryStateAccountClosed(Account& account) {
    account.descriptions.Clear();
    ForgetDeletedTransaction(account);
}
