// A blank row nobody typed into (New Transaction's, or the new last row) is
// no transaction yet: leaving it drops it without a message.
#include "core/register.h"
#include "register_view/edit_grid.h"

bool EditWindw::IsUntouchedBlankRow() {
    const TransNode* node = Rows().rowNodes[m_Focus];
    if (!node || node->record.dateKey[0]) return false;
    // Only a look: an amount the key being handled puts into the record keeps the row a change.
    Focused().ReadDateState();
    return Focused().m_DateState == DateEmpty && Focused().IsRecordEmpty();
}

bool EditWindw::DropUntouchedBlankRow() {
    // The new last row has drops of its own (Up, a click elsewhere, the guards).
    if (!Ledger().accountOpen || FocusedIsLastRow() || !IsUntouchedBlankRow()) return false;
    m_StatusKnownOk = false;
    m_StoredRow.Forget();
    // New Transaction saved before it made the row: the row was the only change.
    DiscardUntouchedRow();
    Rows().Unlink(Rows().rowNodes[m_Focus]);
    FillRows(Rows().topNode);
    Focused().m_FocusField = DATE_FLD;
    m_Field = DATE_FLD;
    return true;
}
