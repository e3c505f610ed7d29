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

bool CheckFocusedRow(EditWindw& grid) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    if (!ledger.accountOpen) return true;
    EditRecord& row = *grid.editR[grid.m_Focus];
    TransNode* node = rows.rowNodes[grid.m_Focus];
    bool acceptable = row.IsRecordEmpty() || (node && row.GetInput(node->record, grid.EventKind()) == 0);
    if (acceptable) {
        if (!ledger.Modified()) return true;
        if (!grid.ValidateAllRows()) {
            row.m_DateState = 0;
            return false;
        }
        if (!row.TakeInputError()) {
            // A save that failed (its message shown) must not let the command,
            // closing the window included, run as if the account were safe.
            bool saved = SaveShownAccount(grid);
            grid.FillRows(rows.topNode);
            if (!saved) grid.FocusCell(-1, -1);
            return saved;
        }
    }
    row.TakeInputError();
    grid.FocusCell(-1, -1);
    return false;
}

bool CheckForErrors(EditWindw& grid) {
    grid.DropUntouchedBlankRow();
    if (!grid.DropEmptyLastRow()) return false;
    if (!CheckFocusedRow(grid)) {
        LogMessage("CheckForErrors( hWnd )");
        return false;
    }
    if (grid.Ledger().Modified()) {
        if (!grid.ValidateAllRows()) return false;
        if (!SaveShownAccount(grid)) return false;
    }
    return true;
}

bool CheckForErrorBeforeFind(EditWindw& grid) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    grid.DropUntouchedBlankRow();
    if (!grid.CheckLastRow()) return false;
    if (!CheckFocusedRow(grid)) {
        LogMessage("CheckForErrorBeforeFind - CheckForErrors( hWnd )");
        return false;
    }
    if (!ledger.Modified()) return true;
    if (!grid.ValidateAllRows()) return false;
    bool saved = SaveShownAccount(grid);
    grid.FillRows(rows.topNode);
    return saved;
}

void NewTransaction(EditWindw& grid) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    if (!ledger.accountOpen) return;
    int row = grid.m_Focus;
    int state = grid.ReadDateStateOfRow(row);
    if (state == 0 || state == 2) {
        grid.FillRows(rows.topNode);
        grid.FocusCell(row, -1);
        return;
    }
    if (!grid.ValidateAllRows()) return;
    if (ledger.Modified()) SaveShownAccount(grid);
    if (grid.ValidateDateOfRow(row) != 0) {
        TransNode* node = rows.rowNodes[row];
        if (node) {
            TransNode* blank = ledger.InsertBlankBefore(node);
            if (row == 0) rows.topNode = blank;
        }
    }
    ledger.MarkModified();
    grid.FillRows(rows.topNode);
    grid.FocusCell(row, DATE_FLD);
    grid.UpdateScrollBar();
}

void DeleteTransaction(EditWindw& grid) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    if (!ledger.accountOpen) return;
    int row = grid.m_Focus;
    TransNode* node = rows.rowNodes[row];
    if (!node) return;
    if (row == 0 && ledger.head == ledger.tail) {
        ShowInputMessage(LastTransactionText, DeleteTransactionCaption);
        return;
    }
    if (row == 0) {
        if (node == ledger.head) {
            // The next one may be reconciled and hidden in View > Current:
            // the top is the first one shown.
            rows.Unlink(node);
            rows.SetTop(rows.topIndex);
        } else if (node == ledger.tail) {
            // The grid was scrolled to the last transaction: one row back, and
            // topIndex stays the index of the node shown first.
            rows.Unlink(node);
            if (rows.topIndex > 0) rows.topIndex -= 1;
            rows.SetTop(rows.topIndex);
        } else {
            TransNode* below = rows.rowNodes[1];
            rows.Unlink(node);
            rows.topNode = below;
        }
    } else {
        rows.Unlink(node);
    }
    for (TransNode*& shown : rows.rowNodes) shown = nullptr;
    grid.FillRows(rows.topNode);
    grid.FocusCell(row - 1 < 0 ? -1 : row - 1, DATE_FLD);
    grid.ShownAccount().descriptions.RebuildLater(&ledger.head);
    SaveShownAccount(grid);
    grid.UpdateScrollBar();
}
