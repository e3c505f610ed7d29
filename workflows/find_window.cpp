// The one modeless Find dialog as the rest of the program sees it: the message
// loop, the main window and every place that must close Find reach it here.
#include "workflows/find.h"

#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "workflows/find_dialog.h"
#include "workflows/finder_win.h"

void RunFindCommand(HWND mainWindow) {
    FindDialog& dialog = FindDialog::GetFindDialog();
    Finder& finder = Finder::GetFinder();
    dialog.Close();
    finder.CaptureSelection();
    dialog.SetFindText(finder.GetFindText());
    dialog.Show(mainWindow);
    finder.RestoreSelection();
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
static void FindNextFromCurrentCell(HWND mainWindow) {
    Finder& finder = Finder::GetFinder();
    // Resume behind the match still selected, or at the caret the user moved.
    int index = g_Register.topIndex + g_Grid.m_Focus;
    finder.SetStart(index, g_Grid.m_Field, finder.ResumePosition(index, g_Grid.m_Field));
    if (CheckForErrors(mainWindow)) {
        finder.Find(FindDialogWindow(), mainWindow, g_Register.head, g_Register.currentView, CurrentAccountPath);
    }
}

bool HandleFindMessage(HWND mainWindow, UINT message, WPARAM, LPARAM) {
    if (!OnFindMessage(message)) return false;
    FindNextFromCurrentCell(mainWindow);
    return true;
}

void RunFindNextCommand(HWND mainWindow) {
    if (!g_Register.accountOpen) return;
    if (Finder::GetFinder().GetFindText().empty()) {
        if (CheckForErrorBeforeFind(mainWindow)) RunFindCommand(mainWindow);
        return;
    }
    FindNextFromCurrentCell(mainWindow);
}
