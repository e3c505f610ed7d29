#include "register_view/account_entry_state.h"

#include "core/description_index.h"
#include "core/register.h"
#include "register_view/undo_delete.h"

void EntryStateAccountOpened() {
    // Built at the first keystroke in a Description cell, not in the open.
    g_Descriptions.RebuildLater(&g_Register.head);
    ForgetDeletedTransaction();
}

void EntryStateAccountClosed() {
    g_Descriptions.Clear();
    ForgetDeletedTransaction();
}
