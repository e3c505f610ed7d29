// The grid object: its rows, the focus bookkeeping, the register's view of the
// rows and the scroll bar.
#include "register_view/edit_grid.h"

#include "core/money.h"
#include "register_view/scroll_bar_place.h"
#include "win_base/main_window_state.h"

EditWindw g_Grid;

EditWindw::EditWindw() = default;

EditWindw::~EditWindw() {
    for (EditRecord*& row : editR) {
        delete row;
        row = nullptr;
    }
}

void EditWindw::Attach() {
    for (int row = 0; row < RowCount; ++row)
        if (!editR[row]) editR[row] = new EditRecord(row);
}

void EditWindw::LoadRow(int row, const TransRecord& record) {
    if (editR[row]) editR[row]->Load(record);
}

void EditWindw::ShowRowBalance(int row, double balance) {
    if (editR[row]) editR[row]->ShowBalance(balance);
}

void EditWindw::ClearRow(int row) {
    if (editR[row]) editR[row]->Clear();
}

void EditWindw::ShowTotals(double openingBalance, double endingBalance) {
    m_OpeningTotal.SetText(FormatBalance(openingBalance).c_str());
    m_EndingTotal.SetText(FormatBalance(endingBalance).c_str());
}

void EditWindw::FocusDateFieldForBlankView() {
    if (editR[0]) editR[0]->SetFocusField(DATE_FLD);
    if (editR[m_Focus]) editR[m_Focus]->SetFocusField(DATE_FLD);
    m_Field = DATE_FLD;
}

void EditWindw::FocusCell(int row, int field) {
    if (!editR[0]) return;
    if (row != -1) m_Focus = row;
    if (m_Focus > g_Register.lastFilledRow) {
        m_Focus = g_Register.lastFilledRow < 0 ? 0 : g_Register.lastFilledRow;
        editR[m_Focus]->SetRecordFocus(DATE_FLD);
    } else {
        if (m_Focus < 0) m_Focus = 0;
        editR[m_Focus]->SetRecordFocus(field);
    }
    m_Field = editR[m_Focus]->m_FocusField;
    m_StoredRow.NoteFocus(g_Register.rowNodes[m_Focus]);
}

void EditWindw::SetCurrentCell(int row, int field) {
    if (!editR[0]) return;
    if (row != -1) m_Focus = row;
    if (m_Focus > g_Register.lastFilledRow) {
        m_Focus = g_Register.lastFilledRow < 0 ? 0 : g_Register.lastFilledRow;
        editR[m_Focus]->SetFocusField(DATE_FLD);
    } else {
        if (m_Focus < 0) m_Focus = 0;
        editR[m_Focus]->SetFocusField(field);
    }
    m_Field = editR[m_Focus]->m_FocusField;
    m_StoredRow.NoteFocus(g_Register.rowNodes[m_Focus]);
}

void EditWindw::ResetAllFocusFields(int row) {
    if (row != -1) m_Focus = row;
    for (EditRecord* record : editR)
        if (record) record->m_FocusField = DATE_FLD;
}

void EditWindw::ResetGridFocus() {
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
    editR[row]->ReadDateState(row == m_Focus);
    return editR[row]->m_DateState;
}

int EditWindw::ValidateDateOfRow(int row) {
    editR[row]->ValidateDate();
    return editR[row]->m_DateState;
}

void EditWindw::RefreshGrid(bool focus) {
    if (!g_Register.accountOpen) return;
    g_Register.SetTop(g_Register.topIndex);
    g_Register.FillRows(g_Register.topNode);
    if (focus) FocusCell(-1, -1);
    UpdateScrollBar();
}

void EditWindw::UpdateScrollBar() {
    int maximum = g_Register.visibleCount - 1;
    PlaceScrollBar(g_hScrollBar, &maximum, ScrollPosition());
}

void EditWindw::UpdateScrollPos() { PlaceScrollBar(g_hScrollBar, nullptr, ScrollPosition()); }

int EditWindw::ScrollPosition() const {
    return g_Register.visibleCount < 18 ? m_Focus : g_Register.topIndex + m_Focus;
}
