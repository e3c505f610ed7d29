#pragma once
// The window side of Find: reads and sets the selection of the register's
// current cell, runs the portable search with its wrap-around and shows each
// hit in the grid.
#include <windows.h>

#include <string>

#include "core/find_search.h"
#include "core/register.h"
#include "register_view/edit_grid.h"

class Finder {
public:
    static Finder& GetFinder();

    // Text selected in the current cell becomes the find text; the selection
    // is kept in every case for RestoreSelection.
    void CaptureSelection(const EditWindw& grid);
    void RestoreSelection(const EditWindw& grid);
    // Keeps the current cell's selection as the one to put back after a failed
    // search and returns where Find Next resumes in the current cell, which is
    // (transactionIndex, field): the caret, or behind the last hit when that
    // hit is still the untouched selection of a cell that cannot show it (an
    // amount of 0 is searched as "0.00" but shown empty).
    int ResumePosition(const EditWindw& grid, int transactionIndex, int field);

    std::string GetFindText() const;
    void SetFindText(const std::string& text);
    void SetOptions(bool matchCase, bool wholeWord);
    void SetStart(int transactionIndex, int field, int position);

    // One Find Next; 0 without doing anything when the list is empty, else 1.
    int Find(EditWindw& grid, HWND dialogWindow, HWND ownerWindow, TransNode* first, bool currentView,
             const char* accountPath);

    int SavedSelectionStart() const { return savedStart_; }
    int SavedSelectionEnd() const { return savedEnd_; }
    FindSearch& Search() { return search_; }

private:
    Finder() = default;
    void ShowHit(EditWindw& grid, const FindHit& hit);
    void ReportNotFound(HWND ownerWindow);

    struct ShownHit {
        bool valid = false;
        int transactionIndex = -1, field = -1;
        int matchEnd = -1;
        int shownStart = -1, shownEnd = -1;  // the selection the cell took
    };

    FindSearch search_;
    ShownHit lastShown_;
    int savedStart_ = 0;
    int savedEnd_ = 0;
    HWND dialogWindow_ = nullptr;
};

// The register's current cell: row m_Focus, field m_Field of the grid; null
// when the grid has no such control.
HWND CurrentCellWindow(const EditWindw& grid);
