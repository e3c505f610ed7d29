// What HandleGridEvent does with RunWindow's decision: next and previous row,
// paging, and moves within the row.
#include <algorithm>

#include "core/register.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "register_view/grid_beep.h"
#include "register_view/save_account.h"

namespace {

void SetTopAndFill(EditWindw& grid) {
    RowWindow& rows = grid.Rows();
    rows.SetTop(rows.topIndex);
    grid.FillRows(rows.topNode);
}
}  // namespace

// Removes the unfinished new transaction (the list's tail) shown in the given row.
void EditWindw::DropTailAt(int row) {
    m_StatusKnownOk = false;
    m_StoredRow.Forget();
    TransNode* tail = Ledger().tail;
    NoteDroppedTail(tail->record);
    Rows().rowNodes[row] = nullptr;
    if (tail == Rows().topNode) Rows().topNode = tail->prev;
    Rows().Unlink(tail);
}

bool EditWindw::NextRow(const GridEvent& event) {
    bool enter = event.key == GridKeyEnter;
    if (!CommitFocusedRow()) return false;

    if (m_Focus == LastRow()) {
        // The commit has just recalculated (when it had a row to commit), and
        // a fill leaves the balances current: with 100,000 transactions each
        // pass saved is a good part of the step.
        if (m_StatusKnownOk) FillRowsWithBalancesKnown(Rows().topNode);
        else FillRows(Rows().topNode);
        bool appended = false;
        if (Focused().m_DateState != DateInvalid) {
            bool saved = Ledger().Modified();
            if (saved) {
                if (TransNode* node = Rows().rowNodes[LastRow()]) {
                    Focused().Load(node->record);
                    Focused().ShowBalance(node->balance);
                }
                SaveShownAccount(*this);
            }
            if (Rows().rowNodes[LastRow()]) Rows().topIndex += 1;
            Rows().SetTop(Rows().topIndex);
            if (saved) FillRows(Rows().topNode);
            else FillRowsWithBalancesKnown(Rows().topNode);
            if (!Rows().rowNodes[LastRow()]) {
                Ledger().AppendNewRow();
                m_Field = DATE_FLD;
                SetTopAndFill(*this);
                appended = true;
            }
        }
        // The keyboard focus follows the row's field (Enter chose Date).
        FocusCell(LastRow(), appended ? DATE_FLD : -1);
        return true;
    }

    if (m_Focus < Rows().lastFilledRow || Focused().m_DateState != DateInvalid) {
        TransNode* node = Rows().rowNodes[m_Focus];
        int step = (Ledger().currentView && node && IsReconciled(node->record)) ? 0 : 1;
        bool wasModified = Ledger().Modified();
        StoreFocusedRow();
        if (wasModified && Ledger().currentView && step == 0) FillRows(Rows().topNode);
        m_Focus = std::min(m_Focus + step, static_cast<int>(LastRow()));
        if (!Rows().rowNodes[m_Focus]) {
            Ledger().AppendNewRow();
            FillRows(Rows().topNode);
            m_Field = DATE_FLD;
            FocusCell(m_Focus, DATE_FLD);
            return true;
        }
    }
    FillRows(Rows().topNode);
    FocusCell(m_Focus, enter ? DATE_FLD : m_Field);
    return true;
}

bool EditWindw::PreviousRow(bool lastRow) {
    if (lastRow && Focused().m_DateState == DateEmpty) {
        if (m_Focus == 0) {
            if (Rows().topIndex > 0) {
                Rows().topIndex -= 1;
                SetTopAndFill(*this);
            } else {
                GridBeep();
            }
        } else {
            DropNewLastRow();
            FillRows(Rows().topNode);
        }
    } else {
        if (!CommitFocusedRow()) return false;
        if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus()) {
            StoreFocusedRow();
            if (m_Focus > 0) {
                m_Focus -= 1;
                SetTopAndFill(*this);
            } else if (Rows().topIndex > 0) {
                Rows().topIndex -= 1;
                SetTopAndFill(*this);
            } else {
                GridBeep();
                SetTopAndFill(*this);
            }
            if (Rows().rowNodes[0] && Rows().rowNodes[0] == Ledger().tail) m_Field = DATE_FLD;
        }
    }
    FocusCell(m_Focus, m_Field);
    return true;
}

bool EditWindw::AmountChanged() {
    if (!CommitFocusedRow()) return false;
    if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus() && Ledger().Modified()) {
        LoadFocusedRow();
        ShowUpdatedBalances(Rows().topNode);
    }
    return true;
}

bool EditWindw::PageDown() {
    if (!CommitFocusedRow()) return false;
    bool mayMove = m_Focus == LastRow() || m_Focus < Rows().lastFilledRow || Focused().m_DateState != DateInvalid;
    if (mayMove && !RecalculateReportsStatus()) {
        TransNode* node = Rows().rowNodes[m_Focus];
        StoreFocusedRow();
        if (Ledger().currentView && node && IsReconciled(node->record)) FillRows(Rows().topNode);
        if (Rows().lastFilledRow < LastRow()) {
            SetTopAndFill(*this);
            m_Focus = std::max(Rows().lastFilledRow, 0);
            LoadFocusedRow();
        } else {
            Rows().topIndex += LastRow();
            SetTopAndFill(*this);
            m_Focus = std::max(std::min(m_Focus, Rows().lastFilledRow), 0);
        }
    }
    FocusCell(m_Focus, DATE_FLD);
    return true;
}

bool EditWindw::PageUp(bool lastRow) {
    if (lastRow && Focused().m_DateState == DateEmpty) {
        if (m_Focus == 0 && Rows().topIndex == 0) {
            GridBeep();
        } else if (Rows().topIndex == 0) {
            DropTailAt(m_Focus);
            Focused().Clear();
            Rows().lastFilledRow -= 1;
            m_Focus = 0;
        } else if (Rows().topIndex < LastRow()) {
            DropTailAt(m_Focus);
            Rows().topIndex = 0;
            SetTopAndFill(*this);
            m_Focus = std::max(std::min(m_Focus, Rows().lastFilledRow), 0);
        } else {
            Rows().topIndex -= LastRow();
            DropTailAt(m_Focus);
            SetTopAndFill(*this);
            m_Focus = std::max(std::min(m_Focus, Rows().lastFilledRow), 0);
        }
        FocusCell(m_Focus, DATE_FLD);
        return true;
    }

    if (!CommitFocusedRow()) return false;
    if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus()) {
        bool wasModified = Ledger().Modified();
        StoreFocusedRow();
        if (wasModified) FillRows(Rows().topNode);
        if (Rows().topIndex < LastRow()) {
            if (m_Focus == 0 && Rows().topIndex == 0) {
                GridBeep();
                SetTopAndFill(*this);
            } else if (Rows().topIndex == 0) {
                Rows().SetTop(0);
                FillRows(Rows().topNode);
                m_Focus = 0;
            } else {
                Rows().topIndex = 0;
                m_Focus = 0;
                SetTopAndFill(*this);
            }
        } else {
            Rows().topIndex -= LastRow();
            SetTopAndFill(*this);
            m_Focus = std::max(std::min(m_Focus, Rows().lastFilledRow), 0);
        }
    }
    FocusCell(m_Focus, DATE_FLD);
    return true;
}

bool EditWindw::DateAccepted() {
    if (!CommitFocusedRow()) return false;
    if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus() && Ledger().Modified())
        LoadFocusedRow();
    LoadFocusedRow();
    FocusCell(-1, -1);
    return true;
}

bool EditWindw::WithinRow() {
    if (!CommitFocusedRow()) return false;
    LoadFocusedRow();
    if (!RecalculateReportsStatus()) FocusCell(-1, -1);
    else FocusCell(m_Focus, m_Field);
    return true;
}
