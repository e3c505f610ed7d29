#pragma once
// The commands of the View, Edit and Options menus that work on the register
// as the grid shows it.
#include <windows.h>

class EditWindw;

// View > All Transactions or View > Current: menuId is the chosen item (it
// gets the check), current whether it is Current.  Shown from the end.
void ChangeView(EditWindw& grid, int menuId, bool current);
// Options > one of the four date formats: format 0 to 3, firstMenuId the menu
// item of format 0.  Shown from the end.
void ChangeDateFormat(EditWindw& grid, int format, int firstMenuId);
// Edit > Delete Transaction, after its question.
void DeleteTransactionAsked(HWND window, EditWindw& grid);
// Edit > Insert Date, in the focused Date field.
void InsertDate(EditWindw& grid);
