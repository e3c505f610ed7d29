#pragma once
// A window object created from the dialog table as a modeless dialog; the
// dialog-procedure messages become a second set of virtual calls.
#include <windows.h>

#include <string>

#include "window_kit/framework/window_base_class.h"

class DialogBaseClass : public WindowBaseClass {
public:
    ~DialogBaseClass() override = default;

    // Continue the slot order of WindowBaseClass.
    virtual int GetDialogIndex() = 0;
    virtual INT_PTR OnDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnInitDialog(HWND focusWindow, LPARAM lParam);
    virtual BOOL OnDialogCommand(int id, HWND control, UINT code);
    virtual BOOL OnDialogNotify(int idCtrl, NMHDR* header);
    virtual BOOL OnDrawItem(int id, DRAWITEMSTRUCT* item);
    virtual HBRUSH OnCtlColorEdit(HDC dc, HWND edit);
    virtual BOOL OnEraseBkgnd(HDC dc);

    // Creates the dialog of the table (GetDialogIndex() for -1); the window is
    // attached to this object during WM_INITDIALOG.  Null when not created.
    HWND DoModeless(HWND owner, int index = -1);
    // Sets a control's text with its updates locked, so it repaints once.
    void SetItemText(int id, const char* text);
    std::string GetItemText(int id);
    // The dialog router behind BaseDialogProc.
    INT_PTR DialogProc(UINT message, WPARAM wParam, LPARAM lParam);
};

// The dialog procedure given to the system for every DialogBaseClass dialog.
INT_PTR CALLBACK BaseDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
