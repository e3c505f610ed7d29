// Process-wide state of the one main window, kept apart from the window
// procedure so that storage and the dialogs can use it on their own.
#include "win_base/main_window_state.h"

#include <map>
#include <utility>

#include "win_base/dpi_scale.h"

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
    ~SharedFonts() {
        for (auto& made : fonts) DeleteObject(made.second);
    }
    std::map<std::pair<SharedFace, int>, HFONT> fonts;
};

SharedFonts& Fonts() {
    static SharedFonts fonts;
    return fonts;
}

const char* FaceName(SharedFace face) {
    switch (face) {
    case SharedFace::Bold: return "Arial Bold";
    case SharedFace::Find: return "MS Sans Serif";
    default: return "Arial";
    }
}
}  // namespace

HFONT RegisterFont;
HFONT DialogBoldFont;
HFONT FindFont;
// At 96 DPI: asking the screen here would tie the thread to a desktop before
// main can choose one.  The main window sets them for its own DPI.
static const bool g_sharedFontsMade = (UseSharedFontsAtDpi(BaseDpi), true);

int SharedFacePoints(SharedFace face) { return face == SharedFace::Find ? 9 : 10; }

HFONT SharedFontOfHeight(SharedFace face, int height) {
    HFONT& font = Fonts().fonts[{face, height}];
    if (!font) font = CreateFontA(height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, FaceName(face));
    return font;
}

HFONT SharedFontAtDpi(SharedFace face, int dpi) {
    return SharedFontOfHeight(face, FontHeightForPoints(SharedFacePoints(face), dpi));
}

void UseSharedFontsAtDpi(int dpi) {
    RegisterFont = SharedFontAtDpi(SharedFace::Register, dpi);
    DialogBoldFont = SharedFontAtDpi(SharedFace::Bold, dpi);
    FindFont = SharedFontAtDpi(SharedFace::Find, dpi);
}
