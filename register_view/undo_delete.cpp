#include "register_view/undo_delete.h"

#include <windows.h>

#include "core/description_index.h"
#include "core/register.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "win_base/main_window_state.h"
#include "register_view/save_account.h"

namespace {
void ShowMenuState(const Account& account) {
    HMENU menu = g_hWndMain ? GetMenu(g_hWndMain) : nullptr;
    if (menu)
        EnableMenuItem(menu, UndoDeleteCommandId, MF_BYCOMMAND | (account.hasDeleted ? MF_ENABLED : MF_GRAYED));
}

bool Shows(const Register& ledger, const TransRecord& record) {
    return !ledger.currentView || !IsReconciled(record);
}
}  // namespace

void TransactionDeleted(Account& account, const TransRecord& record) {
    account.descriptions.RebuildLater(&account.ledger.head);
    // A blank transaction (no date yet) is nothing to put back, and it would
    // sort to the head of the list.
    if (record.dateKey[0] == '\0') return;
    account.deleted = record;
    account.hasDeleted = true;
    ShowMenuState(account);
}

void ForgetDeletedTransaction(Account& account) {
    account.hasDeleted = false;
    ShowMenuState(account);
}

bool HasDeletedTransaction(const Account& account) { return account.hasDeleted; }

void UndoDeleteTransaction(EditWindw& grid) {
    Register& ledger = grid.Ledger();
    Account& account = grid.ShownAccount();
    if (!ledger.accountOpen || !account.hasDeleted) return;
    TransNode* next = ledger.head;
    while (next && !SortsBefore(account.deleted, next->record)) next = next->next;
    TransNode* node = next ? ledger.InsertBlankBefore(next) : ledger.AppendBlank();
    node->record = account.deleted;
    ForgetDeletedTransaction(account);
    account.descriptions.RebuildLater(&ledger.head);

    int index = 0;
    for (TransNode* shown = ledger.head; shown != node; shown = shown->next)
        if (Shows(ledger, shown->record)) ++index;
    int row = grid.m_Focus;
    if (Shows(ledger, node->record)) {
        // Scrolled only as far as needed to show it.
        if (index < ledger.topIndex) ledger.topIndex = index;
        if (index > ledger.topIndex + LastRow - 1) ledger.topIndex = index - (LastRow - 1);
        row = index - ledger.topIndex;
    }
    for (TransNode*& shown : ledger.rowNodes) shown = nullptr;
    ledger.SetTop(ledger.topIndex);
    grid.FillRows(ledger.topNode);
    grid.FocusCell(row, DATE_FLD);
    SaveShownAccount(grid);
    grid.UpdateScrollBar();
}
