// The one modeless Find dialog as the rest of the program sees it: the message
// loop, the main window and every place that must close Find reach it here.
#include "workflows/find.h"

#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "workflows/find_dialog.h"
#include "workflows/finder_win.h"
#include "register_view/window_state.h"

void RunFindCommand(HWND mainWindow) {
    WindowState* state = StateOf(mainWindow);
    if (!state) return;
    const EditWindw& grid = state->grid;
    FindDialog& dialog = FindDialog::GetFindDialog();
    Finder& finder = Finder::GetFinder();
    dialog.Close();
    finder.CaptureSelection(grid);
    dialog.SetFindText(finder.GetFindText());
    dialog.Show(mainWindow);
    finder.RestoreSelection(grid);
}

// Takes the dialog's text and options over for the search.
static bool OnFindMessage(UINT message) {
    FindDialog* dialog = FindDialog::ExistingFindDialog();
    if (!dialog || dialog->FindMessage() == 0 || message != dialog->FindMessage()) return false;
    Finder& finder = Finder::GetFinder();
    finder.SetFindText(dialog->GetFindText());
    finder.SetOptions(dialog->MatchCase(), dialog->WholeWord());
    return true;
}

// Find Next from the current cell with the text and options the finder holds.
static void FindNextFromCurrentCell(HWND mainWindow, EditWindw& grid) {
    Finder& finder = Finder::GetFinder();
    Register& ledger = grid.Ledger();
    RowWindow& rows = grid.Rows();
    // Resume behind the match still selected, or at the caret the user moved.
    int index = rows.topIndex + grid.m_Focus;
    finder.SetStart(index, grid.m_Field, finder.ResumePosition(grid, index, grid.m_Field));
    if (CheckForErrors(grid)) {
        finder.Find(grid, FindDialogWindow(), mainWindow, ledger.head, ledger.currentView,
                    grid.ShownAccount().path);
    }
}

bool HandleFindMessage(HWND mainWindow, UINT message, WPARAM, LPARAM) {
    if (!OnFindMessage(message)) return false;
    if (WindowState* state = StateOf(mainWindow)) FindNextFromCurrentCell(mainWindow, state->grid);
    return true;
}

void RunFindNextCommand(HWND mainWindow) {
    WindowState* state = StateOf(mainWindow);
    if (!state || !state->account.ledger.accountOpen) return;
    if (Finder::GetFinder().GetFindText().empty()) {
        if (CheckForErrorBeforeFind(state->grid)) RunFindCommand(mainWindow);
        return;
    }
    FindNextFromCurrentCell(mainWindow, state->grid);
}
