/*
 * Keeps two flags per grid control, under the index EditField::HandleIndex gives, so that
 * EditField::SetText can skip messages the control does not need. SetText marks a text known after
 * sending it and a selection empty after asking for it; the two message filters name the messages
 * after which those marks no longer hold. An index out of range reads as touched and possibly
 * selected, and marking it does nothing.
 */
#include "register_view/cell_text_state.h"

#include <windows.h>

#include "win_base/main_window_state.h"

namespace {
// False until the grid has set a text itself and nothing has touched it since.
bool g_known[ControlCount] = {};
// False at the start, so SetText asks a control for its selection at least once before skipping
// that.
bool g_selectionEmpty[ControlCount] = {};
}  // namespace

bool CellTextTouched(int cellIndex) { return cellIndex < 0 || cellIndex >= ControlCount || !g_known[cellIndex]; }

void MarkCellTextTouched(int cellIndex) {
    if (cellIndex >= 0 && cellIndex < ControlCount) g_known[cellIndex] = false;
}

void MarkCellTextKnown(int cellIndex) {
    if (cellIndex >= 0 && cellIndex < ControlCount) g_known[cellIndex] = true;
}

bool CellMaySelect(int cellIndex) {
    return cellIndex < 0 || cellIndex >= ControlCount || !g_selectionEmpty[cellIndex];
}

void MarkCellSelectionEmpty(int cellIndex) {
    if (cellIndex >= 0 && cellIndex < ControlCount) g_selectionEmpty[cellIndex] = true;
}

void MarkCellMaySelect(int cellIndex) {
    if (cellIndex >= 0 && cellIndex < ControlCount) g_selectionEmpty[cellIndex] = false;
}

// Unlisted messages count as changing the selection: a needless true costs one more EM_GETSEL, a
// wrong false would leave an old highlight.
bool MayChangeCellSelection(unsigned message) {
    switch (message) {
    case WM_PAINT:
    case WM_NCPAINT:
    case WM_ERASEBKGND:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case EM_GETSEL:
    case WM_GETDLGCODE:
    case WM_GETFONT:
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_IME_SETCONTEXT:
    case WM_IME_NOTIFY:
    case WM_NCACTIVATE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_MOVE:
    case WM_SIZE:
    case WM_NCCALCSIZE:
    case WM_SHOWWINDOW:
    case WM_GETOBJECT: return false;
    default: return true;
    }
}

// The default is the opposite here: a text-changing message left out would let SetText trust an
// outdated m_Shown.
bool MayChangeCellText(unsigned message) {
    switch (message) {
    case WM_CHAR:
    case WM_KEYDOWN:
    case WM_SETTEXT:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL:
    case EM_SETHANDLE:
    case WM_CONTEXTMENU:  // the menu's Cut, Paste, Delete and Undo run inside it
    case WM_IME_CHAR:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION: return true;
    default: return false;
    }
}
