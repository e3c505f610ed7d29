#pragma once
// The register grid: a window of rows (EditRecords) over the visible part of
// the account's ledger, the two totals and the scroll bar.  It keeps its top
// and the nodes its rows show (RowWindow) and asks the ledger for them.  The
// main window owns it (register_view/window_state.h) with the account it shows.
#include <windows.h>

#include <vector>

#include "core/register.h"
#include "core/row_window.h"
#include "storage/open_account.h"
#include "register_view/edit_field.h"
#include "register_view/edit_record.h"
#include "register_view/grid_event.h"
#include "register_view/stored_row.h"

class EditWindw {
public:
    // rows: how many rows the grid shows.
    explicit EditWindw(Account& account, int rows = DefaultRowCount);
    ~EditWindw();
    EditWindw(const EditWindw&) = delete;
    EditWindw& operator=(const EditWindw&) = delete;

    // Creates the EditRecords over ControlHandles (after the main window made the controls).
    void Attach();

    Account& ShownAccount() { return account_; }
    // The kind of the grid event being handled; 0 outside one.
    int EventKind() const { return m_EventKind; }
    Register& Ledger() { return account_.ledger; }
    const Register& Ledger() const { return account_.ledger; }
    // Its rows: the top, the node in each row, how many there are.
    RowWindow& Rows() { return rows_; }
    const RowWindow& Rows() const { return rows_; }
    int RowCount() const { return rows_.Count(); }
    int LastRow() const { return rows_.LastRow(); }

    int HandleGridEvent(GridEvent& event);
    void FocusCell(int row, int field);
    void SetCurrentCell(int row, int field);
    void ResetAllFocusFields(int row);
    void ResetGrid();
    // ResetGrid without clearing the cells, for a fill that sets every one of them.
    void ResetGridFocus();
    // The date state of a row.  The focused row found untouched (an empty
    // date over a blank record) is no change: see DiscardUntouchedRow.
    int ReadDateStateOfRow(int row);
    // What typing in the focused row marked modified is dropped, for a row
    // that turned out untouched; a change whose save failed stays.
    void DiscardUntouchedRow();
    int ValidateDateOfRow(int row);
    bool ValidateAllRows();
    bool DropEmptyLastRow();
    bool CheckLastRow();
    // Esc: the focused row back to what the file holds, without a save.
    void TakeRowBack();
    void ForgetStoredRow() { m_StoredRow.Forget(); }
    // An untouched blank row (New Transaction's, or the new last row) in
    // focus is dropped without a message; false when the focused row is none.
    bool DropUntouchedBlankRow();
    // May turn a click just under the last transaction into a Down key.
    bool ClickTarget(GridEvent& event);
    void RefreshGrid(bool focus);
    void UpdateScrollBar();
    void UpdateScrollPos();

    int m_Focus = 1;
    int m_Field = 2;
    std::vector<EditRecord*> editR;  // one per row
    EditField m_OpeningTotal{1263, FieldKindBalance};
    EditField m_EndingTotal{1264, FieldKindBalance};

    // The ledger's rows from start, after the focused record was put where it
    // sorts (FillRows of the ledger), shown in the cells with the totals.
    void FillRows(TransNode* start);
    void FillRowsWithBalancesKnown(TransNode* start);
    // A full pass, then the totals shown.
    void RefreshTotals();
    // The balances of the rows from start, after a full pass or an update.
    void RefreshBalances(TransNode* start);
    void ShowUpdatedBalances(TransNode* start);
    // Puts the focused record where it sorts, as a save must before it writes.
    void RepositionFocused();
    void LoadRow(int row, const TransRecord& record);
    void ShowRowBalance(int row, double balance);
    void ClearRow(int row);
    void ShowTotals(double openingBalance, double endingBalance);
    void ShowTotals();
    void FocusDateFieldForBlankView();

private:
    void ShowFilledRows(bool blankPlaced);
    void ShowRowBalances(int rowsReached);
    EditRecord& Focused() { return *editR[m_Focus]; }
    bool FocusedIsLastRow() const;
    bool FocusedShowsTail() const;
    bool CommitFocusedRow();
    void StoreFocusedRow();
    void LoadFocusedRow();
    void DropNewLastRow();
    void NoteDroppedTail(const TransRecord& record);
    bool RecalculateReportsStatus();
    int ScrollPosition() const;
    int HandlePointer(GridEvent& event, bool& continueAsKey);
    bool IsUntouchedBlankRow();
    // Drops the untouched blank row a key or a click leaves; true when that
    // handled the event.
    bool LeavesUntouchedBlankRow(GridEvent& event);
    // The moves of HandleGridEvent; false when committing the row failed.
    bool NextRow(const GridEvent& event);
    bool PreviousRow(bool lastRow);
    bool AmountChanged();
    bool PageDown();
    bool PageUp(bool lastRow);
    bool DateAccepted();
    bool WithinRow();
    void DropTailAt(int row);
    Account& account_;
    RowWindow rows_;
    int m_Result = 1;
    int m_EventKind = 0;           // of the event being handled, for the rows' GetInput
    bool m_StatusKnownOk = false;  // set by a successful commit, until the next change
    StoredRow m_StoredRow;
};

// The subclass procedure installed on all the grid's edit controls.
LRESULT CALLBACK GridEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Forgets the part of a notch the wheel has not used yet; for tests, which
// share one main window and must each start from a whole notch.
void ForgetWheelRemainder();
