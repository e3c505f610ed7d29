#include "register_view/account_entry_state.h"

#include "core/description_index.h"
#include "core/register.h"
#include "core/dates.h"
#include "register_view/undo_commands.h"
#include "win_base/main_window_state.h"

void EntryStateAccountOpened() {
    // Built at the first keystroke in a Description cell, not in the open.
    g_Descriptions.RebuildLater(&g_Register.head);
    g_Register.history.Start(g_Register);
    ShowUndoMenu(g_hWndMain, g_Register.history, g_Date);
}

void EntryStateAccountClosed() {
    g_Descriptions.Clear();
    g_Register.history.Clear();
    ShowUndoMenu(g_hWndMain, g_Register.history, g_Date);
}
