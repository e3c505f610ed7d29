#pragma once
// The modeless Find dialog as lower parts see it: the message loop asks for
// its window, input errors and account changes close it.  The dialog itself
// lives above; it hands over its access when its object is made.
#include <windows.h>

struct FindWindowAccess {
    HWND (*window)();
    void (*close)();
};
void SetFindWindowAccess(FindWindowAccess access);

HWND FindDialogWindow();  // null while no Find dialog is open (message loop)
void CloseFindDialog();   // menus opening, input errors, opening and creating accounts
