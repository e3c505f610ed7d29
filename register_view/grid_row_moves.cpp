// What HandleGridEvent does with RunWindow's decision: next and previous row,
// paging, and moves within the row.
#include <algorithm>

#include "core/register.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "register_view/grid_beep.h"
#include "register_view/save_account.h"

namespace {
Register& R() { return g_Register; }
void SetTopAndFill() {
    R().SetTop(R().topIndex);
    R().FillRows(R().topNode);
}
}  // namespace

// Removes the unfinished new transaction (the list's tail) shown in the given row.
void EditWindw::DropTailAt(int row) {
    m_StatusKnownOk = false;
    m_StoredRow.Forget();
    TransNode* tail = R().tail;
    NoteDroppedTail(tail->record);
    R().rowNodes[row] = nullptr;
    if (tail == R().topNode) R().topNode = tail->prev;
    R().Unlink(tail);
}

bool EditWindw::NextRow(const GridEvent& event) {
    bool enter = event.key == GridKeyEnter;
    if (!CommitFocusedRow()) return false;

    if (m_Focus == LastRow) {
        // The commit has just recalculated (when it had a row to commit), and
        // a fill leaves the balances current: with 100,000 transactions each
        // pass saved is a good part of the step.
        if (m_StatusKnownOk) R().FillRowsWithBalancesKnown(R().topNode);
        else R().FillRows(R().topNode);
        bool appended = false;
        if (Focused().m_DateState != DateInvalid) {
            bool saved = R().modified;
            if (saved) {
                if (TransNode* node = R().rowNodes[LastRow]) {
                    Focused().Load(node->record);
                    Focused().ShowBalance(node->balance);
                }
                SaveAccount();
            }
            if (R().rowNodes[LastRow]) R().topIndex += 1;
            R().SetTop(R().topIndex);
            if (saved) R().FillRows(R().topNode);
            else R().FillRowsWithBalancesKnown(R().topNode);
            if (!R().rowNodes[LastRow]) {
                R().AppendNewRow();
                m_Field = DATE_FLD;
                SetTopAndFill();
                appended = true;
            }
        }
        // The keyboard focus follows the row's field (Enter chose Date).
        FocusCell(LastRow, appended ? DATE_FLD : -1);
        return true;
    }

    if (m_Focus < R().lastFilledRow || Focused().m_DateState != DateInvalid) {
        TransNode* node = R().rowNodes[m_Focus];
        int step = (R().currentView && node && IsReconciled(node->record)) ? 0 : 1;
        bool wasModified = R().modified;
        StoreFocusedRow();
        if (wasModified && R().currentView && step == 0) R().FillRows(R().topNode);
        m_Focus = std::min(m_Focus + step, static_cast<int>(LastRow));
        if (!R().rowNodes[m_Focus]) {
            R().AppendNewRow();
            R().FillRows(R().topNode);
            m_Field = DATE_FLD;
            FocusCell(m_Focus, DATE_FLD);
            return true;
        }
    }
    R().FillRows(R().topNode);
    FocusCell(m_Focus, enter ? DATE_FLD : m_Field);
    return true;
}

bool EditWindw::PreviousRow(bool lastRow) {
    if (lastRow && Focused().m_DateState == DateEmpty) {
        if (m_Focus == 0) {
            if (R().topIndex > 0) {
                R().topIndex -= 1;
                SetTopAndFill();
            } else {
                GridBeep();
            }
        } else {
            DropNewLastRow();
            R().FillRows(R().topNode);
        }
    } else {
        if (!CommitFocusedRow()) return false;
        if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus()) {
            StoreFocusedRow();
            if (m_Focus > 0) {
                m_Focus -= 1;
                SetTopAndFill();
            } else if (R().topIndex > 0) {
                R().topIndex -= 1;
                SetTopAndFill();
            } else {
                GridBeep();
                SetTopAndFill();
            }
            if (R().rowNodes[0] && R().rowNodes[0] == R().tail) m_Field = DATE_FLD;
        }
    }
    FocusCell(m_Focus, m_Field);
    return true;
}

bool EditWindw::AmountChanged() {
    if (!CommitFocusedRow()) return false;
    if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus() && R().modified) {
        LoadFocusedRow();
        R().ShowUpdatedBalances(R().topNode);
    }
    return true;
}

bool EditWindw::PageDown() {
    if (!CommitFocusedRow()) return false;
    bool mayMove = m_Focus == LastRow || m_Focus < R().lastFilledRow || Focused().m_DateState != DateInvalid;
    if (mayMove && !RecalculateReportsStatus()) {
        TransNode* node = R().rowNodes[m_Focus];
        StoreFocusedRow();
        if (R().currentView && node && IsReconciled(node->record)) R().FillRows(R().topNode);
        if (R().lastFilledRow < LastRow) {
            SetTopAndFill();
            m_Focus = std::max(R().lastFilledRow, 0);
            LoadFocusedRow();
        } else {
            R().topIndex += 18;
            SetTopAndFill();
            m_Focus = std::max(std::min(m_Focus, R().lastFilledRow), 0);
        }
    }
    FocusCell(m_Focus, DATE_FLD);
    return true;
}

bool EditWindw::PageUp(bool lastRow) {
    if (lastRow && Focused().m_DateState == DateEmpty) {
        if (m_Focus == 0 && R().topIndex == 0) {
            GridBeep();
        } else if (R().topIndex == 0) {
            DropTailAt(m_Focus);
            Focused().Clear();
            R().lastFilledRow -= 1;
            m_Focus = 0;
        } else if (R().topIndex < 18) {
            DropTailAt(m_Focus);
            R().topIndex = 0;
            SetTopAndFill();
            m_Focus = std::max(std::min(m_Focus, R().lastFilledRow), 0);
        } else {
            R().topIndex -= 18;
            DropTailAt(m_Focus);
            SetTopAndFill();
            m_Focus = std::max(std::min(m_Focus, R().lastFilledRow), 0);
        }
        FocusCell(m_Focus, DATE_FLD);
        return true;
    }

    if (!CommitFocusedRow()) return false;
    if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus()) {
        bool wasModified = R().modified;
        StoreFocusedRow();
        if (wasModified) R().FillRows(R().topNode);
        if (R().topIndex < 18) {
            if (m_Focus == 0 && R().topIndex == 0) {
                GridBeep();
                SetTopAndFill();
            } else if (R().topIndex == 0) {
                R().SetTop(0);
                R().FillRows(R().topNode);
                m_Focus = 0;
            } else {
                R().topIndex = 0;
                m_Focus = 0;
                SetTopAndFill();
            }
        } else {
            R().topIndex -= 18;
            SetTopAndFill();
            m_Focus = std::max(std::min(m_Focus, R().lastFilledRow), 0);
        }
    }
    FocusCell(m_Focus, DATE_FLD);
    return true;
}

bool EditWindw::DateAccepted() {
    if (!CommitFocusedRow()) return false;
    if (Focused().m_DateState != DateInvalid && !RecalculateReportsStatus() && R().modified) LoadFocusedRow();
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
