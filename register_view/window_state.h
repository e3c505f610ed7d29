#pragma once
// What one main window holds: the account it has open and the grid that shows
// it.  The main window owns it (created with the window, in its
// GWLP_USERDATA); commands take the parts they work on from it and pass them
// down by reference.
#include <windows.h>

#include "register_view/edit_grid.h"
#include "storage/open_account.h"

struct WindowState {
    WindowState() : grid(account) {}
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    Account account;
    EditWindw grid;
};

// The state a main window holds; null for another window or before it is set.
WindowState* StateOf(HWND mainWindow);
void SetStateOf(HWND mainWindow, WindowState* state);
