#include "workflows/finder_win.h"

#include <vector>

#include "register_view/edit_grid.h"
#include "win_base/main_window_state.h"
#include "win_base/window_text.h"

HWND CurrentCellWindow() {
    int row = g_Grid.m_Focus;
    int field = g_Grid.m_Field;
    if (row < 0 || row >= RowCount || field < 0 || field >= FieldCount) return nullptr;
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

void Finder::CaptureSelection() {
    HWND cell = CurrentCellWindow();
    int start = 0, end = 0;
    GetCellSelection(cell, start, end);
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

int Finder::ResumePosition(int transactionIndex, int field) {
    GetCellSelection(CurrentCellWindow(), savedStart_, savedEnd_);
    const ShownHit& shown = lastShown_;
    if (shown.valid && shown.transactionIndex == transactionIndex && shown.field == field &&
        shown.shownStart == savedStart_ && shown.shownEnd == savedEnd_)
        return shown.matchEnd;  // the caret cannot stand behind a match the cell does not show
    return savedEnd_;
}

void Finder::RestoreSelection() {
    if (HWND cell = CurrentCellWindow()) SendMessageA(cell, EM_SETSEL, savedStart_, savedEnd_);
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

int Finder::Find(HWND dialogWindow, HWND ownerWindow, TransNode* first, bool currentView,
                 const char* accountPath) {
    if (!first) return 0;
    dialogWindow_ = dialogWindow;
    FindSearch::Outcome outcome = search_.FindNext(first, currentView, accountPath ? accountPath : "");
    if (outcome.hit.found) {
        ShowHit(outcome.hit);
    } else {
        ReportNotFound(ownerWindow);
        if (dialogWindow_) SetFocus(dialogWindow_);
        RestoreSelection();
    }
    return 1;
}

// The rule of the scroll bar's thumb: a hit beyond the first screen becomes
// the top row.  The keyboard focus stays in the Find dialog.
void Finder::ShowHit(const FindHit& hit) {
    savedStart_ = hit.matchStart;
    savedEnd_ = hit.matchEnd;
    if (hit.transaction >= LastRow || g_Register.visibleCount >= LastRow) {
        g_Register.topIndex = hit.transaction;
        g_Register.SetTop(g_Register.topIndex);
        g_Register.FillRows(g_Register.topNode);
        g_Grid.SetCurrentCell(0, hit.field);
    } else {
        // Every visible transaction fits on the first screen; a grid left
        // scrolled after deletions would put the hit in another row.
        if (g_Register.topIndex != 0) {
            g_Register.topIndex = 0;
            g_Register.SetTop(0);
        }
        g_Register.FillRows(g_Register.topNode);
        g_Grid.SetCurrentCell(hit.transaction, hit.field);
    }
    RestoreSelection();
    lastShown_.valid = true;
    lastShown_.transactionIndex = g_Register.topIndex + g_Grid.m_Focus;
    lastShown_.field = g_Grid.m_Field;
    lastShown_.matchEnd = hit.matchEnd;
    GetCellSelection(CurrentCellWindow(), lastShown_.shownStart, lastShown_.shownEnd);
    g_Grid.UpdateScrollBar();
}

void Finder::ReportNotFound(HWND ownerWindow) {
    std::string text = "Cannot find \"" + search_.findText + "\"";
    MessageBoxA(ownerWindow, text.c_str(), "Tillory", MB_ICONEXCLAMATION | MB_OK);
}
