#pragma once
// Every dialog is an entry of a static table, turned into an in-memory
// template when it is shown.
#include <windows.h>

enum DialogIndex {
    DLG_PRINT_RANGE = 0,
    DLG_OPEN_ACCOUNT = 1,
    DLG_DELETE_VERIFY = 2,
    DLG_DELETE_ACCOUNT = 3,
    DLG_CREATE_NAME = 4,
    DLG_CREATE_BALANCE = 5,
    DLG_CREATE_DATE = 6,
    DLG_INTRO = 7,
    DLG_PRINTING = 8,
    DLG_ABOUT = 9,
    DLG_BALANCE = 10,
    DLG_RENAME = 11,
    DLG_ACCOUNT_CHOICE = 12,
    DLG_CREATE_PASSWORD = 13,
    DLG_CONFIRM_PASSWORD = 14,
    DLG_PASSWORD = 15,
    DLG_PASSWORD_INCORRECT = 16,
    DLG_REMOVE_PASSWORD = 17,
    DLG_CHANGE_PASSWORD = 18,
    DLG_CONFIRM_NEW_PASSWORD = 19,
    DLG_FIND = 20,
    DLG_ACCOUNT_INFO = 21,
    DLG_RESTORE_BACKUP = 22,
    DialogCount = 23,
};

enum DialogFontChoice { DialogFontBold = 0, DialogFontRegister = 1, DialogFontFind = 2 };

void FillDialogItemList();  // at the main window's WM_CREATE
HGLOBAL BuildDialogTemplate(int index);
INT_PTR DialogBoxFromTable(HWND owner, int index, DLGPROC proc, LPARAM param);
HWND CreateDialogFromTable(HWND owner, int index, DLGPROC proc, LPARAM param);
void PrepareDialog(HWND dialog, int index, int fontChoice, int verticalOffset);

// The background brush of every table dialog but Find (WM_CTLCOLORDLG and
// WM_CTLCOLORSTATIC): the white brush the main window fetched, or the stock
// white brush when it has not been fetched yet.
HBRUSH DialogWhiteBrush();

// What every table dialog procedure falls back to for the messages it leaves
// alone: Cancel (and Escape) ends the dialog with IDCANCEL, an edit that
// refused text past its limit (EN_MAXTEXT) beeps, and the dialog and its
// static controls get DialogWhiteBrush().  Anything else answers FALSE.
INT_PTR TableDialogDefault(HWND dialog, UINT message, WPARAM wParam);
