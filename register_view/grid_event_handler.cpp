// HandleGridEvent: commits what was typed, moves the focus between fields and
// rows, and handles clicks and the scroll thumb.
#include "core/register.h"
#include "storage/account_file.h"
#include "register_view/edit_grid.h"
#include "register_view/grid_beep.h"
#include "register_view/save_account.h"

namespace {
// Tells the rows' GetInput, for the length of one event, whether it came from a key.
class EventKindScope {
public:
    // saved_ takes the old kind before the body overwrites it. The destructor puts it back on
    // every return path, so an event handled inside another leaves the outer kind intact.
    EventKindScope(int& held, int kind) : held_(held), saved_(held) { held_ = kind; }
    ~EventKindScope() { held_ = saved_; }
    void Set(int kind) { held_ = kind; }

private:
    int& held_;
    int saved_;
};
}  // namespace

// Settles the row being left before the focus may go elsewhere. The result goes straight back to
// the caller of HandleGridEvent unless continueAsKey is set; for a click, 1 lets GridEditProc pass
// the message on to the edit control.
int EditWindw::HandlePointer(GridEvent& event, bool& continueAsKey) {
    continueAsKey = false;
    bool lastRow = FocusedIsLastRow();
    // Cells are numbered row by row, seven to a row: cell 17 is row 2, field 3 (Description).
    int row = event.cellIndex / FieldCount;
    int field = event.cellIndex % FieldCount;
    bool click = event.action == GridActionClick;

    // A click in the focused cell commits nothing; the edit control just places its caret.
    if (click && row == m_Focus && field == m_Field) return 1;

    if (click && row == m_Focus) {
        // Moving within the row needs a valid date too; here even an empty one is refused.
        if (ReadDateStateOfRow(m_Focus) != DateValid) {
            ValidateDateOfRow(m_Focus);
            return 0;
        }
        if (!CommitFocusedRow()) return 0;
        LoadFocusedRow();
        if (RecalculateReportsStatus()) {
            FocusCell(-1, -1);
            return 0;
        }
        if (!ClickTarget(event)) {
            FocusCell(-1, -1);
            return 1;
        }
        bool wasModified = Ledger().Modified();
        if (!CommitFocusedRow()) return 0;
        LoadFocusedRow();
        if (wasModified) LoadFocusedRow();
        m_Focus = row;
        m_Field = field;
        FocusCell(row, field);
        return 0;
    }

    // From here on the event is a click in another row or the thumb. A valid date commits the row,
    // an invalid one holds the focus, and an empty one is let through only in the last row.
    int state = ReadDateStateOfRow(m_Focus);
    if (state == DateInvalid) {
        ValidateDateOfRow(m_Focus);
        return 0;
    }
    if (state == DateValid) {
        if (!CommitFocusedRow()) return 0;
        LoadFocusedRow();
        if (RecalculateReportsStatus()) {
            FocusCell(-1, -1);
            return 0;
        }
    } else if (!lastRow) {
        ValidateDateOfRow(m_Focus);
        return 0;
    } else if (m_Focus == 0) {
        if (!CheckLastRow()) return 0;
    } else {
        // A last row with content needs its date; one without is dropped instead of being
        // committed.
        if (!Focused().IsRecordEmpty()) {
            ValidateDateOfRow(m_Focus);
            return 0;
        }
        DropNewLastRow();
    }

    // The thumb names a position, not a cell, so it is done once the row left behind is settled.
    if (event.action == GridActionThumb) return 1;

    if (ClickTarget(event)) {
        if (!CommitFocusedRow()) return 0;
        FillRows(Rows().topNode);
        FocusCell(row, field);
        if (Ledger().Modified()) {
            if (Rows().rowNodes[m_Focus]) {
                if (!CommitFocusedRow()) {
                    // The row clicked into is refused (a blank one, say, whose
                    // empty date would clear the modified mark next): the
                    // change of the row left is saved all the same.
                    SaveShownAccount(*this);
                    return 0;
                }
                LoadFocusedRow();
            }
            ShowUpdatedBalances(Rows().topNode);
            SaveShownAccount(*this);
            if (Focused().m_FocusField == RECONCILE_FLD) {
                if (Ledger().currentView) FillRows(Rows().topNode);
                else RefreshTotals();
            }
        }
        m_Focus = row;
        m_Field = field;
        FocusCell(m_Focus, m_Field);
        UpdateScrollBar();
        return 0;
    }
    // HandleGridEvent calls this with pointer events only, so a key kind here means the event was
    // changed on the way; it then goes on to RunWindow like a typed key.
    if (event.kind != GridEventKey) return 0;
    FocusCell(-1, -1);
    continueAsKey = true;
    return 0;
}

// True means the event is used up. False may still follow a dropped row, with the focus and the
// clicked cell adjusted for the caller to go on with.
bool EditWindw::LeavesUntouchedBlankRow(GridEvent& event) {
    bool key = event.kind == GridEventKey;
    bool down = key && (event.key == GridKeyDown || event.key == GridKeyPageDown);
    // Tab, Enter and a click within the same row do not leave it, so they get the ordinary checks.
    bool leaves = (key && (down || event.key == GridKeyUp || event.key == GridKeyPageUp)) ||
                  (event.kind == GridEventPointer && event.action == GridActionThumb) ||
                  (event.kind == GridEventPointer && event.action == GridActionClick &&
                   event.cellIndex / FieldCount != m_Focus);
    if (!leaves) return false;
    if (down && FocusedIsLastRow() && IsUntouchedBlankRow()) {
        // Nothing below the new row to go to, and nothing typed to check.
        GridBeep();
        FocusCell(-1, -1);
        return true;
    }
    if (!DropUntouchedBlankRow()) return false;
    // The transaction below took the dropped row's place.
    if (key && event.key == GridKeyDown) {
        // The row index stays the same: going one further down would skip the transaction that has
        // just moved up.
        FocusCell(m_Focus, DATE_FLD);
        UpdateScrollBar();
        return true;
    }
    // Rows below the dropped one moved up by one. With the focus in row 2, a click on cell 31 (row
    // 4, field 3) becomes cell 24 (row 3, field 3).
    if (event.action == GridActionClick && event.cellIndex / FieldCount > m_Focus) event.cellIndex -= FieldCount;
    FocusCell(m_Focus, DATE_FLD);
    return false;
}

int EditWindw::HandleGridEvent(GridEvent& event) {
    if (!editR[0] || !Ledger().accountOpen) return 0;
    EventKindScope kindScope(m_EventKind, event.kind);

    // Inserting the date and Escape come before every check and commit, so they also work in a row
    // that would be refused.
    if (event.kind == GridEventInsertDate) {
        Focused().setDateField();
        return 0;
    }

    if (event.kind == GridEventKey && event.key == GridKeyEscape) {
        TakeRowBack();
        return 0;
    }
    // Must run before lastRow is read, since it may drop the row that was last.
    if (LeavesUntouchedBlankRow(event)) return 0;

    m_Result = 1;
    m_StatusKnownOk = false;
    bool lastRow = FocusedIsLastRow();

    if (event.kind == GridEventPointer && (event.action == GridActionClick || event.action == GridActionThumb)) {
        bool continueAsKey = false;
        int result = HandlePointer(event, continueAsKey);
        if (!continueAsKey) return result;
        // The event may have turned into a key, and GetInput judges the amounts by the kind held
        // here. lastRow is read again because the pointer handling may have dropped or changed the
        // focused row.
        kindScope.Set(event.kind);
        lastRow = FocusedIsLastRow();
    }

    m_Field = Focused().m_FocusField;
    if (event.kind == GridEventKey && !CheckLastRow()) return 1;
    if (event.kind == GridEventPointer) {
        UpdateScrollBar();
        return 0;
    }

    m_StatusKnownOk = false;
    // RunWindow only decides and sets the row's m_FocusField; the methods called below carry the
    // move out.
    RecordAction action = Focused().RunWindow(event);
    bool carriedOut = true;
    switch (action) {
    case ActionNextRow: carriedOut = NextRow(event); break;
    case ActionPreviousRow: carriedOut = PreviousRow(lastRow); break;
    case ActionAmountChanged: carriedOut = AmountChanged(); break;
    case ActionPageDown: carriedOut = PageDown(); break;
    case ActionPageUp: carriedOut = PageUp(lastRow); break;
    case ActionDateAccepted: carriedOut = DateAccepted(); break;
    case ActionWithinRow: carriedOut = WithinRow(); break;
    // The message has already been shown by the amount check. carriedOut stays true, so the scroll
    // bar is still updated and m_Result returned.
    case ActionRejected: FocusCell(-1, -1); break;
    default: break;
    }
    if (!carriedOut) return 0;  // the row was rejected; its message has been shown
    UpdateScrollBar();
    return m_Result;
}
