#include "register_view/undo_delete.h"

#include <windows.h>

#include "core/description_index.h"
#include "core/register.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "win_base/main_window_state.h"
#include "register_view/save_account.h"

namespace {
bool g_held = false;
TransRecord g_deleted;

void ShowMenuState() {
    HMENU menu = g_hWndMain ? GetMenu(g_hWndMain) : nullptr;
    if (menu) EnableMenuItem(menu, UndoDeleteCommandId, MF_BYCOMMAND | (g_held ? MF_ENABLED : MF_GRAYED));
}

bool Shows(const TransRecord& record) { return !g_Register.currentView || !IsReconciled(record); }
}  // namespace

void TransactionDeleted(const TransRecord& record) {
    g_Descriptions.RebuildLater(&g_Register.head);
    // A blank transaction (no date yet) is nothing to put back, and it would
    // sort to the head of the list.
    if (record.dateKey[0] == '\0') return;
    g_deleted = record;
    g_held = true;
    ShowMenuState();
}

void ForgetDeletedTransaction() {
    g_held = false;
    ShowMenuState();
}

bool HasDeletedTransaction() { return g_held; }

void UndoDeleteTransaction() {
    if (!g_Register.accountOpen || !g_held) return;
    TransNode* next = g_Register.head;
    while (next && !SortsBefore(g_deleted, next->record)) next = next->next;
    TransNode* node = next ? g_Register.InsertBlankBefore(next) : g_Register.AppendBlank();
    node->record = g_deleted;
    ForgetDeletedTransaction();
    g_Descriptions.RebuildLater(&g_Register.head);

    int index = 0;
    for (TransNode* shown = g_Register.head; shown != node; shown = shown->next)
        if (Shows(shown->record)) ++index;
    int row = g_Grid.m_Focus;
    if (Shows(node->record)) {
        // Scrolled only as far as needed to show it.
        if (index < g_Register.topIndex) g_Register.topIndex = index;
        if (index > g_Register.topIndex + LastRow - 1) g_Register.topIndex = index - (LastRow - 1);
        row = index - g_Register.topIndex;
    }
    for (TransNode*& shown : g_Register.rowNodes) shown = nullptr;
    g_Register.SetTop(g_Register.topIndex);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(row, DATE_FLD);
    SaveAccount();
    g_Grid.UpdateScrollBar();
}
