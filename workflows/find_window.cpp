// The slot of the one modeless Find dialog: the message loop and every place
// that must close Find reach it here.
#include "workflows/find.h"

HWND g_FindDialogWindow;

HWND FindDialogWindow() { return g_FindDialogWindow; }

void CloseFindDialog() {
    if (g_FindDialogWindow) {
        HWND window = g_FindDialogWindow;
        g_FindDialogWindow = nullptr;
        DestroyWindow(window);
    }
}
