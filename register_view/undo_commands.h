#pragma once
// Edit > Undo and Edit > Redo over the open account's history: the grid shows
// the change and the account is saved as if the user had made it.
#include <windows.h>

class DateValue;
class EditWindw;
class UndoHistory;
struct Account;

// Edit > Undo took over the id of the Undo Delete Transaction it replaces.
constexpr int UndoCommandId = 1050;
constexpr int RedoCommandId = 1070;

struct UndoTarget {
    Account& account;  // its ledger, history and description index
    EditWindw& grid;   // the grid that shows it
    DateValue& dates;  // the date format the menu names steps in
    HWND mainWindow;
};

// Run after the command guard.  False when there was nothing to do or the
// history could not be applied (after its message).
bool UndoChange(const UndoTarget& target);
bool RedoChange(const UndoTarget& target);
// The two menu items name what they would undo and redo ("Undo Delete
// 12/05/26 Rent"), grayed when there is nothing.
void ShowUndoMenu(HWND mainWindow, const UndoHistory& history, DateValue& dates);
