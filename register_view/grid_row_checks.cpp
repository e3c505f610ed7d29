// The row checks shared by the event handler and the command guards: reading
// rows back, the unfinished new last row, and where a click lands.
#include "core/register.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "storage/log.h"
#include "register_view/save_account.h"

bool EditWindw::FocusedShowsTail() const { return Ledger().tail && Rows().rowNodes[m_Focus] == Ledger().tail; }

bool EditWindw::FocusedIsLastRow() const {
    if (!FocusedShowsTail()) return false;
    return m_Focus == LastRow() || Rows().rowNodes[m_Focus + 1] == nullptr;
}

bool EditWindw::RecalculateReportsStatus() {
    // A commit that just succeeded has recalculated with nothing to report, and
    // nothing has changed since; 100,000 transactions make a second pass costly.
    if (m_StatusKnownOk) return false;
    return Ledger().UpdateBalances() != BalanceOk;
}

bool EditWindw::CommitFocusedRow() {
    TransNode* node = Rows().rowNodes[m_Focus];
    if (!node) return true;
    m_StatusKnownOk = false;
    // Kept before the message box, whose closing refocuses the grid.
    int userField = m_Field;
    Focused().GetInput(node->record, m_EventKind);
    if (Focused().TakeInputError()) {
        // Back to the field the user was in, not the one the key was taking him to.
        FocusCell(m_Focus, userField);
        return false;
    }
    m_StatusKnownOk = true;
    return true;
}

void EditWindw::NoteDroppedTail(const TransRecord& record) {
    // A dated record was read from the file (its date erased on screen only):
    // dropping it is a change to save, unlike dropping the untouched new row.
    if (record.dateKey[0]) Ledger().MarkModified();
}

void EditWindw::LoadFocusedRow() {
    if (TransNode* node = Rows().rowNodes[m_Focus]) Focused().Load(node->record);
}

void EditWindw::StoreFocusedRow() {
    if (!Ledger().Modified()) return;
    LoadFocusedRow();
    ShowUpdatedBalances(Rows().topNode);
    SaveShownAccount(*this);
}

void EditWindw::DropNewLastRow() {
    m_StatusKnownOk = false;
    m_StoredRow.Forget();
    TransNode* tail = Ledger().tail;
    NoteDroppedTail(tail->record);
    Rows().rowNodes[m_Focus] = nullptr;
    if (tail == Rows().topNode) Rows().topNode = tail->prev;
    Rows().Unlink(tail);
    Focused().Clear();
    Rows().lastFilledRow -= 1;
    if (m_Focus > 0) m_Focus -= 1;
}

bool EditWindw::ValidateAllRows() {
    m_StatusKnownOk = false;
    if (!Ledger().accountOpen) return true;
    // An empty row with no record behind it (the blank new row, dropped by a
    // guard whose save then failed) has no date to check; checking it would
    // stop every later save with the date message.
    bool nothingToCheck = !Rows().rowNodes[m_Focus] && Focused().IsRecordEmpty();
    if (!nothingToCheck && ValidateDateOfRow(m_Focus) == DateInvalid) {
        FocusCell(-1, -1);
        return false;
    }
    for (int row = 0; row < RowCount(); ++row) {
        TransNode* node = Rows().rowNodes[row];
        if (!node) break;
        if (editR[row]->GetInput(node->record, m_EventKind) != 0) {
            editR[row]->TakeInputError();
            FocusCell(-1, -1);
            return false;
        }
    }
    return true;
}

bool EditWindw::DropEmptyLastRow() {
    m_StatusKnownOk = false;
    if (!Ledger().accountOpen || !FocusedShowsTail()) return true;
    if (ReadDateStateOfRow(m_Focus) != DateEmpty) return true;
    if (!Focused().IsRecordEmpty()) {
        Focused().GetInput(Ledger().tail->record, m_EventKind);  // shows the date message
        return false;
    }
    LogMessage("1 if (editR[m_Focus]->IsRecordEmpty())");
    m_StoredRow.Forget();
    TransNode* tail = Ledger().tail;
    bool wasTop = tail == Rows().topNode;
    NoteDroppedTail(tail->record);
    Rows().rowNodes[m_Focus] = nullptr;
    Rows().Unlink(tail);
    Focused().Clear();
    if (m_Focus > 0) m_Focus -= 1;
    Rows().lastFilledRow = m_Focus;
    Focused().m_FocusField = DATE_FLD;
    m_Field = DATE_FLD;
    if (wasTop) {
        // The blank was the first row shown: the grid must not keep a freed node.
        if (Rows().topIndex > 0) Rows().topIndex -= 1;
        Ledger().UpdateBalances();
        Rows().SetTop(Rows().topIndex);
    }
    bool saved = SaveShownAccountIfChanged(*this);
    // Refill unless transactions remain of which none is visible (View >
    // Current with all reconciled): that fill would append a new blank at
    // once, and the command that follows (a view change, say) must start from
    // the list without it.  An emptied list gets its blank back at once.
    bool nothingVisible = Ledger().head && Ledger().visibleCount == 0;
    if (wasTop && !nothingVisible) FillRows(Rows().topNode);
    return saved;  // a failed save stops the guard after its one message
}

bool EditWindw::CheckLastRow() {
    if (!Ledger().accountOpen) return false;
    if (FocusedShowsTail() && ReadDateStateOfRow(m_Focus) == DateEmpty && !Focused().IsRecordEmpty()) {
        ValidateDateOfRow(m_Focus);
        return false;
    }
    return true;
}

bool EditWindw::ClickTarget(GridEvent& event) {
    int row = event.cellIndex / FieldCount;
    int field = event.cellIndex % FieldCount;
    int last = Rows().lastFilledRow;
    if (row > last + 1) return true;
    if (row == RowCount() || field == BALANCE_FLD) {
        m_Result = 0;
        return false;
    }
    if (row <= last) {
        DropEmptyLastRow();
        return true;
    }
    // Just under the last transaction: acts as Down from it.  The row committed
    // before is left without a fill of its own, so its record takes its place
    // now (the next fill would reposition the last row instead), and a change
    // is saved as when any changed row is left (the last row may be a blank
    // one, whose empty date clears the modified mark).
    if (m_Focus != last) {
        FillRows(Rows().topNode);
        if (Ledger().Modified()) SaveShownAccount(*this);
        last = Rows().lastFilledRow;
    }
    event.kind = GridEventKey;
    event.action = GridActionNone;
    event.key = GridKeyDown;
    m_Focus = last;
    m_Field = DATE_FLD;
    m_Result = 0;
    return false;
}
