// The command guards and the Edit commands New Transaction and Delete
// Transaction, over the register and its grid.
#include "register_view/transaction_commands.h"

#include "core/register.h"
#include "core/description_index.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "register_view/input_messages.h"
#include "storage/log.h"
#include "register_view/save_account.h"

namespace {
constexpr const char* LastTransactionText =
    "An account needs at least one transaction.\nThe transaction you are trying to delete is the last "
    "remaining transaction.\nEnter another transaction if you want to delete this transaction.";
constexpr const char* DeleteTransactionCaption = "Delete Transaction";
}  // namespace

bool CheckFocusedRow() {
    if (!g_Register.accountOpen) return true;
    EditRecord& row = *g_Grid.editR[g_Grid.m_Focus];
    TransNode* node = g_Register.rowNodes[g_Grid.m_Focus];
    bool acceptable = row.IsRecordEmpty() || (node && row.GetInput(node->record) == 0);
    if (acceptable) {
        if (!g_Register.modified) return true;
        if (!g_Grid.ValidateAllRows()) {
            row.m_DateState = 0;
            return false;
        }
        if (!row.TakeInputError()) {
            // A save that failed (its message shown) must not let the command,
            // closing the window included, run as if the account were safe.
            bool saved = SaveAccount();
            g_Register.FillRows(g_Register.topNode);
            if (!saved) g_Grid.FocusCell(-1, -1);
            return saved;
        }
    }
    row.TakeInputError();
    g_Grid.FocusCell(-1, -1);
    return false;
}

bool CheckForErrors(HWND) {
    g_Grid.DropUntouchedBlankRow();
    if (!g_Grid.DropEmptyLastRow()) return false;
    if (!CheckFocusedRow()) {
        LogMessage("CheckForErrors( hWnd )");
        return false;
    }
    if (g_Register.modified) {
        if (!g_Grid.ValidateAllRows()) return false;
        if (!SaveAccount()) return false;
    }
    return true;
}

bool CheckForErrorBeforeFind(HWND) {
    g_Grid.DropUntouchedBlankRow();
    if (!g_Grid.CheckLastRow()) return false;
    if (!CheckFocusedRow()) {
        LogMessage("CheckForErrorBeforeFind - CheckForErrors( hWnd )");
        return false;
    }
    if (!g_Register.modified) return true;
    if (!g_Grid.ValidateAllRows()) return false;
    bool saved = SaveAccount();
    g_Register.FillRows(g_Register.topNode);
    return saved;
}

void NewTransaction() {
    if (!g_Register.accountOpen) return;
    int row = g_Grid.m_Focus;
    int state = g_Grid.ReadDateStateOfRow(row);
    if (state == 0 || state == 2) {
        g_Register.FillRows(g_Register.topNode);
        g_Grid.FocusCell(row, -1);
        return;
    }
    if (!g_Grid.ValidateAllRows()) return;
    if (g_Register.modified) SaveAccount();
    if (g_Grid.ValidateDateOfRow(row) != 0) {
        TransNode* node = g_Register.rowNodes[row];
        if (node) {
            TransNode* blank = g_Register.InsertBlankBefore(node);
            if (row == 0) g_Register.topNode = blank;
        }
    }
    g_Register.modified = true;
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(row, DATE_FLD);
    g_Grid.UpdateScrollBar();
}

void DeleteTransaction() {
    if (!g_Register.accountOpen) return;
    int row = g_Grid.m_Focus;
    TransNode* node = g_Register.rowNodes[row];
    if (!node) return;
    if (row == 0 && g_Register.head == g_Register.tail) {
        ShowInputMessage(LastTransactionText, DeleteTransactionCaption);
        return;
    }
    if (row == 0) {
        if (node == g_Register.head) {
            // The next one may be reconciled and hidden in View > Current:
            // the top is the first one shown.
            g_Register.Unlink(node);
            g_Register.SetTop(g_Register.topIndex);
        } else if (node == g_Register.tail) {
            // The grid was scrolled to the last transaction: one row back, and
            // topIndex stays the index of the node shown first.
            g_Register.Unlink(node);
            if (g_Register.topIndex > 0) g_Register.topIndex -= 1;
            g_Register.SetTop(g_Register.topIndex);
        } else {
            TransNode* below = g_Register.rowNodes[1];
            g_Register.Unlink(node);
            g_Register.topNode = below;
        }
    } else {
        g_Register.Unlink(node);
    }
    for (TransNode*& shown : g_Register.rowNodes) shown = nullptr;
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(row - 1 < 0 ? -1 : row - 1, DATE_FLD);
    g_Descriptions.RebuildLater(&g_Register.head);
    SaveAccount();
    g_Grid.UpdateScrollBar();
}
