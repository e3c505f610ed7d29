// The grid object: its rows, the focus bookkeeping, showing the ledger's rows
// and the scroll bar.
#include "register_view/edit_grid.h"

#include "core/money.h"
#include "register_view/scroll_bar_place.h"
#include "win_base/main_window_state.h"

EditWindw::EditWindw(Account& account, int rows)
    : account_(account), rows_(account.ledger, rows) {
    // The slots stay null until Attach; LoadRow, ShowRowBalance and ClearRow skip null ones, so a
    // fill before that shows no rows but does no harm.
    editR.assign(rows_.Count(), nullptr);
}

EditWindw::~EditWindw() {
    for (EditRecord*& row : editR) {
        delete row;
        row = nullptr;
    }
}

// A second call keeps the rows already made and creates only missing ones.
void EditWindw::Attach() {
    for (int row = 0; row < RowCount(); ++row)
        if (!editR[row]) editR[row] = new EditRecord(row, *this);
}

void EditWindw::FillRows(TransNode* start) { ShowFilledRows(rows_.FillRows(start, m_Focus)); }

void EditWindw::FillRowsWithBalancesKnown(TransNode* start) {
    ShowFilledRows(rows_.FillRowsWithBalancesKnown(start, m_Focus));
}

// Rows below the first that have no node are emptied, so nothing stays from an earlier fill; a
// first row without a node is left as it was.
void EditWindw::ShowFilledRows(bool blankPlaced) {
    const RowWindow& rows = rows_;
    for (int row = 0; row < RowCount(); ++row) {
        if (TransNode* node = rows.rowNodes[row]) {
            LoadRow(row, node->record);
            ShowRowBalance(row, node->balance);
            if (row == 0 && blankPlaced) FocusDateFieldForBlankView();
        } else if (row > 0) {
            ClearRow(row);
        }
    }
    ShowTotals();
}

void EditWindw::RefreshTotals() {
    Ledger().Recalculate();
    ShowTotals();
}

void EditWindw::RefreshBalances(TransNode* start) { ShowRowBalances(rows_.RefreshBalances(start)); }

void EditWindw::ShowUpdatedBalances(TransNode* start) { ShowRowBalances(rows_.UpdateRowBalances(start)); }

// rowsReached may count only rows that hold a node, because each node is read without a null
// check.
void EditWindw::ShowRowBalances(int rowsReached) {
    for (int row = 0; row < rowsReached; ++row) ShowRowBalance(row, Rows().rowNodes[row]->balance);
    ShowTotals();
}

void EditWindw::RepositionFocused() { rows_.Reposition(m_Focus); }

void EditWindw::LoadRow(int row, const TransRecord& record) {
    if (editR[row]) editR[row]->Load(record);
}

void EditWindw::ShowRowBalance(int row, double balance) {
    if (editR[row]) editR[row]->ShowBalance(balance);
}

void EditWindw::ClearRow(int row) {
    if (editR[row]) editR[row]->Clear();
}

void EditWindw::ShowTotals() { ShowTotals(Ledger().openingBalance, Ledger().endingBalance); }

void EditWindw::ShowTotals(double openingBalance, double endingBalance) {
    m_OpeningTotal.SetText(FormatBalance(openingBalance).c_str());
    m_EndingTotal.SetText(FormatBalance(endingBalance).c_str());
}

// Changes only the remembered fields; the keyboard focus stays where it is.
void EditWindw::FocusDateFieldForBlankView() {
    if (editR[0]) editR[0]->SetFocusField(DATE_FLD);
    if (editR[m_Focus]) editR[m_Focus]->SetFocusField(DATE_FLD);
    m_Field = DATE_FLD;
}

// Passing -1 keeps the current row or that row's field. A row past the last filled one is pulled
// back to it, and the date field replaces the one asked for: row 5 with lastFilledRow 2 ends on
// row 2, at the date.
void EditWindw::FocusCell(int row, int field) {
    if (!editR[0]) return;
    if (row != -1) m_Focus = row;
    if (m_Focus > Rows().lastFilledRow) {
        m_Focus = Rows().lastFilledRow < 0 ? 0 : Rows().lastFilledRow;
        editR[m_Focus]->SetRecordFocus(DATE_FLD);
    } else {
        if (m_Focus < 0) m_Focus = 0;
        editR[m_Focus]->SetRecordFocus(field);
    }
    // Read back from the row, since field may have been -1 or replaced by the date.
    m_Field = editR[m_Focus]->m_FocusField;
    m_StoredRow.NoteFocus(Rows().rowNodes[m_Focus]);
}

// Chooses the row and field just as FocusCell does, but only records them: no control gets the
// keyboard focus or a selection.
void EditWindw::SetCurrentCell(int row, int field) {
    if (!editR[0]) return;
    if (row != -1) m_Focus = row;
    if (m_Focus > Rows().lastFilledRow) {
        m_Focus = Rows().lastFilledRow < 0 ? 0 : Rows().lastFilledRow;
        editR[m_Focus]->SetFocusField(DATE_FLD);
    } else {
        if (m_Focus < 0) m_Focus = 0;
        editR[m_Focus]->SetFocusField(field);
    }
    m_Field = editR[m_Focus]->m_FocusField;
    m_StoredRow.NoteFocus(Rows().rowNodes[m_Focus]);
}

void EditWindw::ResetAllFocusFields(int row) {
    if (row != -1) m_Focus = row;
    for (EditRecord* record : editR)
        if (record) record->m_FocusField = DATE_FLD;
}

void EditWindw::ResetGridFocus() {
    // Row 1 may be unfilled in a short account; FocusCell and SetCurrentCell then pull it back to
    // a filled one.
    m_Focus = 1;
    m_Field = 2;
    ResetAllFocusFields(-1);
}

void EditWindw::ResetGrid() {
    ResetGridFocus();
    for (EditRecord* record : editR)
        if (record) record->Clear();
    m_OpeningTotal.SetText("");
    m_EndingTotal.SetText("");
}

int EditWindw::ReadDateStateOfRow(int row) {
    // Another row's empty date never decides that the edit is no change.
    if (editR[row]->ReadDateState() && row == m_Focus) DiscardUntouchedRow();
    return editR[row]->m_DateState;
}

void EditWindw::DiscardUntouchedRow() {
    if (!account_.saveFailed) Ledger().DiscardChanges();
}

// Unlike ReadDateStateOfRow, this shows the message for a bad or empty date and puts the focus
// back into the row.
int EditWindw::ValidateDateOfRow(int row) {
    editR[row]->ValidateDate();
    return editR[row]->m_DateState;
}

void EditWindw::RefreshGrid(bool focus) {
    if (!Ledger().accountOpen) return;
    // The top is set again first, because the fill starts from topNode.
    Rows().SetTop(Rows().topIndex);
    FillRows(Rows().topNode);
    if (focus) FocusCell(-1, -1);
    UpdateScrollBar();
}

void EditWindw::UpdateScrollBar() {
    int maximum = Ledger().visibleCount - 1;
    PlaceScrollBar(g_hScrollBar, &maximum, ScrollPosition());
}

// The null maximum passes no new range, so this suits a move that leaves the number of visible
// transactions unchanged.
void EditWindw::UpdateScrollPos() { PlaceScrollBar(g_hScrollBar, nullptr, ScrollPosition()); }

// With LastRow() at 18, ten visible transactions give the focused row itself; fifty, with topIndex
// 20 and focus 5, give 25.
int EditWindw::ScrollPosition() const {
    return Ledger().visibleCount < LastRow() ? m_Focus : Rows().topIndex + m_Focus;
}
