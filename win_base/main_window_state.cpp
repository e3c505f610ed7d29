// Process-wide state of the one main window, kept apart from the window
// procedure so that storage and the dialogs can use it on their own.
#include "win_base/main_window_state.h"

HINSTANCE g_hInst;
HWND g_hWndMain;
HMENU g_hMenu;
HACCEL g_hAccel;
HWND ControlHandles[ControlCount];
HWND g_hScrollBar;
WNDPROC g_EditClassProc;
int ClientWidth;
int GridOffsetX;
RECT SavedWindowRect;
int ViewMenuId = ViewCurrentCommandId;
bool FirstPaintPending = true;
HBRUSH g_WhiteBrush;

// Created before WinMain runs and deleted when the process ends.
namespace {
struct SharedFonts {
    SharedFonts() {
        RegisterFont = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        DialogBoldFont = CreateFontA(-13, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial Bold");
        FindFont = CreateFontA(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    }
    ~SharedFonts() {
        DeleteObject(RegisterFont);
        DeleteObject(DialogBoldFont);
        DeleteObject(FindFont);
    }
};
}  // namespace

HFONT RegisterFont;
HFONT DialogBoldFont;
HFONT FindFont;
static SharedFonts g_sharedFonts;
