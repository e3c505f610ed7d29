#pragma once
// The register grid: 19 rows of EditRecord over the visible part of the
// register, the two totals and the scroll bar.  One instance, g_Grid.
#include <windows.h>

#include "core/register.h"
#include "register_view/edit_record.h"
#include "register_view/grid_event.h"

class EditWindw : public IRowView {
public:
    // Creates the 19 EditRecords over ControlHandles (after the main window made the controls).
    void Attach();

    int HandleGridEvent(GridEvent& event);
    void FocusCell(int row, int field);
    void SetCurrentCell(int row, int field);
    void ResetAllFocusFields(int row);
    void ResetGrid();
    int ReadDateStateOfRow(int row);
    int ValidateDateOfRow(int row);
    bool ValidateAllRows();
    bool DropEmptyLastRow();
    bool CheckLastRow();
    void RefreshGrid(bool focus);
    void UpdateScrollBar();
    void UpdateScrollPos();

    int m_Focus = 1;
    int m_Field = 2;
    EditRecord* editR[RowCount] = {};

    // IRowView
    int FocusedRow() const override { return m_Focus; }
    void LoadRow(int row, const TransRecord& record) override;
    void ShowRowBalance(int row, double balance) override;
    void ClearRow(int row) override;
    void ShowTotals(double openingBalance, double endingBalance) override;
    void FocusDateFieldForBlankView() override;
};

extern EditWindw g_Grid;

// The subclass procedure installed on all 135 edit controls.
LRESULT CALLBACK GridEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
// The scroll-bar actions of the main window's WM_VSCROLL.
void HandleGridScroll(WPARAM wParam);
