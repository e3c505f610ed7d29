// The main window procedure: a switch that hands each message to its handler.
#include <windows.h>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/edit_grid.h"
#include "register_view/painting.h"
#include "shell/close_check.h"
#include "workflows/app_commands.h"
#include "window_kit/dialogs/dialog_table.h"
#include "shell/main_window.h"
#include "shell/main_window_internal.h"
#include "register_view/main_window_layout.h"
#include "shell/window_place.h"
#include "storage/options_file.h"
#include "workflows/account_workflows.h"
#include "workflows/find.h"
#include "workflows/options_commands.h"
#include "register_view/window_state.h"
#include "win_base/surface_colours.h"
#include "win_base/window_dpi.h"
#include "workflows/schedule_commands.h"
#include "workflows/schedule_ids.h"

namespace {
// The account the window has open, kept as the most recent one.
const char* OpenAccountPath(HWND window) {
    WindowState* state = StateOf(window);
    return state ? state->account.path : "";
}

void OnCreate(HWND window, const CREATESTRUCTA* create) {
    RegisterHotLinkClass(create->hInstance, "HAND", 0);
    FillDialogItemList();
    g_WhiteBrush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    g_hMenu = GetMenu(window);
    CheckMenuItem(g_hMenu, 1026 + g_Date.m_DateFormat, MF_BYCOMMAND | MF_CHECKED);
}

void OnDestroy(HWND window) {
    SaveOptions(OpenAccountPath(window));
    PostQuitMessage(0);
}

void OnSize(HWND window, WPARAM sizeType) {
    // Maximised (or minimised) the layout is centred on the screen.
    GridOffsetX = sizeType != SIZE_RESTORED ? CenteredGridOffset() : 0;
    NoteShowState(static_cast<unsigned>(sizeType));
    GetWindowRect(window, &SavedWindowRect);
    RelayoutControls();
}

void OnPaint(HWND window) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    HGDIOBJ oldFont = SelectObject(dc, RegisterFont);
    const int dpi = LayoutDpi(window);
    const SurfaceColours colours = CurrentSurfaceColours();
    DrawFrame(dc, dpi, colours);
    if (FirstPaintPending) {
        // Cleared first: a paint while the start-up dialog is open must not start it again.
        FirstPaintPending = false;
        SetGridFont();
        DrawHeadings(dc, dpi, colours);
        if (WindowState* state = StateOf(window)) ChooseAccountAtStart(*state);
        SaveChangedOptions(OpenAccountPath(window));
    } else {
        DrawHeadings(dc, dpi, colours);
    }
    SelectObject(dc, oldFont);
    EndPaint(window, &ps);
}

// The start-up choice when the first paint did not come in time: the window
// may lie where no screen shows it.
void OnStartChoiceTimer(HWND window) {
    KillTimer(window, StartChoiceTimerId);
    if (!FirstPaintPending) return;
    FirstPaintPending = false;
    SetGridFont();
    InvalidateRect(window, nullptr, TRUE);  // the headings, once the choice is done
    if (WindowState* state = StateOf(window)) ChooseAccountAtStart(*state);
    SaveChangedOptions(OpenAccountPath(window));
}

// A menu command or accelerator may change a setting (the date format, the
// account in use): it is saved at once, so that a failure is said while the
// user can still act.  Notifications from controls change none.
LRESULT OnCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = OnMainCommand(window, wParam, lParam);
    if (lParam == 0) SaveChangedOptions(OpenAccountPath(window));
    return result;
}

// Moved to a screen of another DPI: the suggested rectangle keeps the
// window's place on it; fonts and places follow.
void OnDpiChanged(HWND window, int dpi, const RECT* suggested) {
    SetLayoutDpi(window, dpi);
    ApplyLayoutDpi(dpi);
    SetGridFont();
    SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    GetWindowRect(window, &SavedWindowRect);
    if (IsZoomed(window)) GridOffsetX = CenteredGridOffset();
    RelayoutControls();
    InvalidateRect(window, nullptr, TRUE);
}

void OnClose(HWND window) {
    if (!ReadyToClose(window)) return;
    DestroyWindow(window);
}

void OnMoving(const RECT* proposed) {
    SavedWindowRect = *proposed;
    OptionsRecord& options = OptionsData();
    options.left = proposed->left;
    options.top = proposed->top;
    options.width = proposed->right - proposed->left;
    options.height = proposed->bottom - proposed->top;
}
}  // namespace

LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
        // The state made with the window (CreateMainWindow) lives as long as it.
        SetStateOf(window, static_cast<WindowState*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_NCDESTROY: {
        WindowState* state = StateOf(window);
        SetStateOf(window, nullptr);
        delete state;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    case WM_CREATE: OnCreate(window, reinterpret_cast<CREATESTRUCTA*>(lParam)); return 0;
    case WM_DESTROY:
        SetLayoutDpi(window, 0);
        OnDestroy(window);
        return 0;
    case WM_SIZE: OnSize(window, wParam); return 0;
    case WM_SETFOCUS: {
        WindowState* state = StateOf(window);
        if (state && state->grid.editR[0]) state->grid.FocusCell(-1, -1);
        return 0;
    }
    case WM_PAINT: OnPaint(window); return 0;
    case WM_CLOSE: OnClose(window); return 0;
    case WM_GETMINMAXINFO: reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = g_MinTrackSize; return 0;
    case WM_COMMAND: return OnCommand(window, wParam, lParam);
    case WM_VSCROLL: OnMainVScroll(window, wParam); return 0;
    case WM_INITMENUPOPUP: CloseFindDialog(); return 0;
    case WM_SIZING:
        // The layout has one size: dragging a border does not change it.
        *reinterpret_cast<RECT*>(lParam) = SavedWindowRect;
        return 0;
    case WM_MOVING: OnMoving(reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_ERASEBKGND:
        // The class brush is the fixed grey; a high-contrast scheme gets its window colour.
        if (HighContrastOn()) {
            RECT client;
            GetClientRect(window, &client);
            HBRUSH brush = CreateSolidBrush(CurrentSurfaceColours().face);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            DeleteObject(brush);
            return 1;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED: InvalidateRect(window, nullptr, TRUE); return 0;
    case WM_DPICHANGED: OnDpiChanged(window, HIWORD(wParam), reinterpret_cast<const RECT*>(lParam)); return 0;
    case WM_TIMER:
        if (wParam == StartChoiceTimerId) {
            OnStartChoiceTimer(window);
            return 0;
        }
        if (wParam == DueCheckTimerId) {
            OnDueCheckTimer(window);
            return 0;
        }
        [[fallthrough]];
    default:
        if (HandleFindMessage(window, message, wParam, lParam)) return 0;
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
