/*
 * Ties the portable search to the grid's edit controls. A search starts from the position given to
 * SetStart, normally the one ResumePosition worked out, and Find then either shows the hit or
 * reports the failure and puts the old selection back. The saved selection is shared:
 * CaptureSelection, ResumePosition and ShowHit write it, and RestoreSelection applies it to
 * whichever cell is current at that moment.
 */
#include "workflows/finder_win.h"

#include <vector>

#include "register_view/edit_grid.h"
#include "win_base/main_window_state.h"
#include "win_base/window_text.h"

HWND CurrentCellWindow(const EditWindw& grid) {
    int row = grid.m_Focus;
    int field = grid.m_Field;
    if (row < 0 || row >= grid.RowCount() || field < 0 || field >= FieldCount) return nullptr;
    // The handles lie row by row, so row 2, field 1 is at 2 * FieldCount + 1.
    return ControlHandles[FieldCount * row + field];
}

namespace {
void GetCellSelection(HWND cell, int& start, int& end) {
    DWORD selStart = 0, selEnd = 0;
    if (cell) SendMessageA(cell, EM_GETSEL, (WPARAM)&selStart, (LPARAM)&selEnd);
    start = (int)selStart;
    end = (int)selEnd;
}

}  // namespace

Finder& Finder::GetFinder() {
    static Finder instance;
    return instance;
}

void Finder::CaptureSelection(const EditWindw& grid) {
    HWND cell = CurrentCellWindow(grid);
    int start = 0, end = 0;
    GetCellSelection(cell, start, end);
    // A bare caret leaves the previous find text alone. With "Rent May" in the cell and 5 to 8
    // selected, the find text becomes "May"; an end beyond the text is cut to its length.
    if (cell && start < end) {
        std::string text = WindowTextOf(cell);
        if ((size_t)start < text.size()) {
            size_t stop = (size_t)end < text.size() ? (size_t)end : text.size();
            search_.findText = text.substr(start, stop - start);
        }
    }
    savedStart_ = start;
    savedEnd_ = end;
}

int Finder::ResumePosition(const EditWindw& grid, int transactionIndex, int field) {
    GetCellSelection(CurrentCellWindow(grid), savedStart_, savedEnd_);
    const ShownHit& shown = lastShown_;
    // An amount searched as "0.00" may match 0 to 4 while its empty cell takes only the selection
    // 0 to 0. Resuming at 0 would find the same hit again, so 4 is returned as long as cell and
    // selection are unchanged.
    if (shown.valid && shown.transactionIndex == transactionIndex && shown.field == field &&
        shown.shownStart == savedStart_ && shown.shownEnd == savedEnd_)
        return shown.matchEnd;  // the caret cannot stand behind a match the cell does not show
    return savedEnd_;
}

void Finder::RestoreSelection(const EditWindw& grid) {
    if (HWND cell = CurrentCellWindow(grid)) SendMessageA(cell, EM_SETSEL, savedStart_, savedEnd_);
}

std::string Finder::GetFindText() const { return search_.findText; }
void Finder::SetFindText(const std::string& text) { search_.findText = text; }
void Finder::SetOptions(bool matchCase, bool wholeWord) {
    search_.matchCase = matchCase;
    search_.wholeWord = wholeWord;
}
void Finder::SetStart(int transactionIndex, int field, int position) {
    search_.SetStart(transactionIndex, field, position);
}

int Finder::Find(EditWindw& grid, HWND dialogWindow, HWND ownerWindow, TransNode* first, bool currentView,
                 const char* accountPath) {
    if (!first) return 0;
    dialogWindow_ = dialogWindow;
    FindSearch::Outcome outcome = search_.FindNext(first, currentView, accountPath ? accountPath : "");
    if (outcome.hit.found) {
        ShowHit(grid, outcome.hit);
    } else {
        ReportNotFound(ownerWindow);
        // Focus returns to the dialog after the message box, and the selection saved before the
        // search is put back.
        if (dialogWindow_) SetFocus(dialogWindow_);
        RestoreSelection(grid);
    }
    return 1;
}

// The rule of the scroll bar's thumb: a hit beyond the first screen becomes
// the top row.  The keyboard focus stays in the Find dialog.
void Finder::ShowHit(EditWindw& grid, const FindHit& hit) {
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    savedStart_ = hit.matchStart;
    savedEnd_ = hit.matchEnd;
    if (hit.transaction >= rows.LastRow() || ledger.visibleCount >= rows.LastRow()) {
        rows.topIndex = hit.transaction;
        rows.SetTop(rows.topIndex);
        grid.FillRows(rows.topNode);
        grid.SetCurrentCell(0, hit.field);
    } else {
        // Every visible transaction fits on the first screen; a grid left
        // scrolled after deletions would put the hit in another row.
        if (rows.topIndex != 0) {
            rows.topIndex = 0;
            rows.SetTop(0);
        }
        grid.FillRows(rows.topNode);
        grid.SetCurrentCell(hit.transaction, hit.field);
    }
    // The selection goes to the current cell, so this must follow SetCurrentCell.
    RestoreSelection(grid);
    lastShown_.valid = true;
    lastShown_.transactionIndex = rows.topIndex + grid.m_Focus;
    lastShown_.field = grid.m_Field;
    lastShown_.matchEnd = hit.matchEnd;
    // Read back instead of copied from the hit, because an edit control cuts a selection to the
    // text it holds; ResumePosition compares against what the cell really took.
    GetCellSelection(CurrentCellWindow(grid), lastShown_.shownStart, lastShown_.shownEnd);
    grid.UpdateScrollBar();
}

void Finder::ReportNotFound(HWND ownerWindow) {
    std::string text = "Cannot find \"" + search_.findText + "\"";
    MessageBoxA(ownerWindow, text.c_str(), "Tillory", MB_ICONEXCLAMATION | MB_OK);
}
