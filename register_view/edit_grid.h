#pragma once
// The register grid: 19 rows of EditRecord over the visible part of the
// register, the two totals and the scroll bar.  One instance, g_Grid.
#include <windows.h>

#include "core/register.h"
#include "register_view/edit_field.h"
#include "register_view/edit_record.h"
#include "register_view/grid_event.h"
#include "register_view/stored_row.h"

class EditWindw : public IRowView {
public:
    EditWindw();
    ~EditWindw() override;
    EditWindw(const EditWindw&) = delete;
    EditWindw& operator=(const EditWindw&) = delete;

    // Creates the 19 EditRecords over ControlHandles (after the main window made the controls).
    void Attach();

    int HandleGridEvent(GridEvent& event);
    void FocusCell(int row, int field);
    void SetCurrentCell(int row, int field);
    void ResetAllFocusFields(int row);
    void ResetGrid();
    // ResetGrid without clearing the cells, for a fill that sets every one of them.
    void ResetGridFocus();
    int ReadDateStateOfRow(int row);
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
    EditRecord* editR[RowCount] = {};
    EditField m_OpeningTotal{1263, FieldKindBalance};
    EditField m_EndingTotal{1264, FieldKindBalance};

    // IRowView
    int FocusedRow() const override { return m_Focus; }
    void LoadRow(int row, const TransRecord& record) override;
    void ShowRowBalance(int row, double balance) override;
    void ClearRow(int row) override;
    void ShowTotals(double openingBalance, double endingBalance) override;
    void FocusDateFieldForBlankView() override;

private:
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
    int m_Result = 1;
    bool m_StatusKnownOk = false;  // set by a successful commit, until the next change
    StoredRow m_StoredRow;
};

extern EditWindw g_Grid;

// The subclass procedure installed on all 135 edit controls.
LRESULT CALLBACK GridEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// Forgets the part of a notch the wheel has not used yet; for tests, which
// share one main window and must each start from a whole notch.
void ForgetWheelRemainder();
