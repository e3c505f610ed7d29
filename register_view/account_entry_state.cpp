#include "register_view/account_entry_state.h"

#include "core/dates.h"
#include "core/description_index.h"
#include "core/register.h"
#include "register_view/undo_commands.h"
#include "win_base/main_window_state.h"

void EntryStateAccountOpened(Account& account) {
    // Built at the first keystroke in a Description cell, not in the open.
    account.descriptions.RebuildLater(&account.ledger.head);
    account.history.Start(account.ledger);
    ShowUndoMenu(g_hWndMain, account.history, g_Date);
}

void EntryStateAccountClosed(Account& account) {
    account.descriptions.Clear();
    account.history.Clear();
    ShowUndoMenu(g_hWndMain, account.history, g_Date);
}
