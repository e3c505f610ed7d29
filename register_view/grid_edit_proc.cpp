// The subclass procedure of the 135 grid edit controls: keys, clicks, the
// wheel and cut/paste become events of the grid of the controls' main window;
// any change of a text marks its ledger modified.
#include <memory>
#include <string>

#include "core/register.h"
#include "register_view/cell_text_limit.h"
#include "register_view/cell_text_state.h"
#include "register_view/edit_grid.h"
#include "register_view/entry_keys.h"
#include "register_view/grid_beep.h"
#include "register_view/wheel_scroller.h"
#include "storage/read_only_media.h"
#include "win_base/main_window_state.h"
#include "win_base/window_text.h"
#include "register_view/save_account.h"
#include "register_view/window_state.h"

namespace {
std::unique_ptr<WheelScroller> g_wheel;  // created on the first wheel message

LRESULT PassOn(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (g_EditClassProc) return CallWindowProcA(g_EditClassProc, hWnd, message, wParam, lParam);
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

// The grid sets texts itself with WM_SETTEXT; everything else that changes a
// cell's text (typing over the selection, Delete, undo, paste, the edit
// control's menu) is a change of the register, however it came.
bool ComesFromTheUser(UINT message) {
    return MayChangeCellText(message) && message != WM_SETTEXT && message != EM_SETHANDLE;
}

LRESULT PassOnNotingChange(EditWindw& grid, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!ComesFromTheUser(message)) return PassOn(hWnd, message, wParam, lParam);
    std::string before = WindowTextOf(hWnd);
    LRESULT result = PassOn(hWnd, message, wParam, lParam);
    if (IsWindow(hWnd) && WindowTextOf(hWnd) != before) grid.Ledger().MarkModified();
    return result;
}

int SendKey(EditWindw& grid, int key, int cellIndex) {
    GridEvent event;
    event.kind = GridEventKey;
    event.key = key;
    event.cellIndex = cellIndex;
    return grid.HandleGridEvent(event);
}

int GridKeyOf(WPARAM virtualKey) {
    switch (virtualKey) {
    case VK_TAB: return GridKeyTab;
    case VK_RETURN: return GridKeyEnter;
    case VK_PRIOR: return GridKeyPageUp;
    case VK_NEXT: return GridKeyPageDown;
    case VK_UP: return GridKeyUp;
    case VK_DOWN: return GridKeyDown;
    case VK_ESCAPE: return GridKeyEscape;
    default: return GridKeyNone;
    }
}
// Typing, Backspace, Delete, Ctrl+V/X/Z and the clipboard messages.
bool WouldChangeCell(UINT message, WPARAM wParam) {
    switch (message) {
    case WM_CHAR:
        return wParam == '\b' || wParam == 0x16 || wParam == 0x18 || wParam == 0x1A ||
               (wParam >= 0x20 && wParam != 0x7F);
    case WM_KEYDOWN: return wParam == VK_DELETE;
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_REPLACESEL: return true;  // the part of a paste up to a refused letter
    default: return false;
    }
}
}  // namespace

void ForgetWheelRemainder() { g_wheel.reset(); }

LRESULT CALLBACK GridEditProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowState* state = StateOf(GetParent(hWnd));
    if (!state) return PassOn(hWnd, message, wParam, lParam);
    EditWindw& grid = state->grid;
    int cell = GetDlgCtrlID(hWnd) - 1130;
    // Viewing read-only media: whatever would change a cell is refused with the
    // message, before it reaches the control.
    if (OnReadOnlyMedia() && WouldChangeCell(message, wParam)) {
        RefusedOnReadOnlyMedia();
        return 0;
    }
    // The edit control's own menu pastes and deletes without a message passing
    // through here; Ctrl+C still copies.
    if (OnReadOnlyMedia() && message == WM_CONTEXTMENU) return 0;
    if (MayChangeCellText(message)) MarkCellTextTouched(cell);
    if (MayChangeCellSelection(message)) MarkCellMaySelect(cell);
    switch (message) {
    case WM_KEYDOWN: {
        int key = GridKeyOf(wParam);
        if (key == GridKeyTab && GetKeyState(VK_SHIFT) < 0) key = GridKeyShiftTab;
        if (key == GridKeyTab || key == GridKeyShiftTab || key == GridKeyEnter) {
            AcceptDescription(grid, hWnd, cell);
            SendKey(grid, key, cell);
            return PassOn(hWnd, message, wParam, lParam);
        }
        if (key != GridKeyNone) {
            SendKey(grid, key, cell);
            return 0;
        }
        return PassOnNotingChange(grid, hWnd, message, wParam, lParam);
    }
    case WM_CHAR:
        if (wParam == '\t' || wParam == '\r' || wParam == 0x1B) return 0;
        if (HandleNumShortcut(grid, hWnd, cell, wParam)) return 0;
        if (wParam >= 0x20 && wParam != 0x7F && TypedCharacterOverflows(hWnd)) {
            GridBeep();
            return 0;
        }
        {
            LRESULT result = PassOnNotingChange(grid, hWnd, message, wParam, lParam);
            SuggestDescription(grid, hWnd, cell, wParam);
            return result;
        }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
        if (cell < 0 || cell / FieldCount > grid.LastRow() || cell % FieldCount > DEPOSIT_FLD) return 0;
        GridEvent event;
        event.kind = GridEventPointer;
        event.action = GridActionClick;
        event.cellIndex = cell;
        if (grid.HandleGridEvent(event) == 1) return PassOn(hWnd, message, wParam, lParam);
        grid.FocusCell(-1, -1);
        if (message == WM_RBUTTONDOWN && grid.editR[cell / FieldCount] &&
            grid.ReadDateStateOfRow(cell / FieldCount) != DateEmpty)
            return PassOn(hWnd, message, wParam, lParam);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        if (!g_wheel) g_wheel.reset(new WheelScroller());
        int steps = g_wheel->Steps(static_cast<short>(HIWORD(wParam)));
        if (steps > 0) SendKey(grid, GridKeyDown, cell);
        else if (steps < 0) SendKey(grid, GridKeyUp, cell);
        return 0;
    }
    case WM_KILLFOCUS: {
        LRESULT result = PassOn(hWnd, message, wParam, lParam);
        ShowCellTextStart(hWnd);
        return result;
    }
    case WM_PASTE:
        // The control takes what fits; the rest is refused aloud.
        if (PasteOverflows(hWnd)) GridBeep();
        [[fallthrough]];
    case WM_CUT:
        grid.Ledger().MarkModified();
        SendKey(grid, GridKeyCutPaste, cell);
        return PassOn(hWnd, message, wParam, lParam);
    default: return PassOnNotingChange(grid, hWnd, message, wParam, lParam);
    }
}
