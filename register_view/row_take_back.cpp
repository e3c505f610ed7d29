// Esc in the register: the focused row goes back to what the file holds,
// every cell of it, and nothing is saved.
#include <cstring>

#include "core/register.h"
#include "register_view/edit_grid.h"

void EditWindw::TakeRowBack() {
    TransNode* node = Rows().rowNodes[m_Focus];
    if (!node) return;
    m_StatusKnownOk = false;
    // A commit within the row (Tab, a click into another field) has written
    // the record already; the file still holds the row as it was.
    const TransRecord* stored = m_StoredRow.For(node);
    if (stored && std::memcmp(stored, &node->record, sizeof *stored) != 0) {
        const TransRecord before = node->record;
        node->record = *stored;
        Ledger().NoteEdit(node, before);
    }
    Focused().Load(node->record);
    Focused().ReadDateState();
    ShowUpdatedBalances(Rows().topNode);
    // Leaving a changed row saves it, so the row was the only change; one
    // whose save failed is still to be saved.
    DiscardUntouchedRow();
    FocusCell(m_Focus, m_Field);
}
