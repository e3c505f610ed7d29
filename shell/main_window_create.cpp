// The main window's class, creation and the placing of its child controls.
#include <windows.h>

#include "core/register.h"
#include "register_view/forecast_line.h"
#include "register_view/cell_text_limit.h"
#include "register_view/edit_grid.h"
#include "register_view/single_byte_edit.h"
#include "shell/instance_settings.h"
#include "shell/main_window.h"
#include "register_view/main_window_layout.h"
#include "storage/options_file.h"
#include "shell/single_instance.h"
#include "shell/window_place.h"
#include "storage/log.h"
#include "register_view/window_state.h"
#include "win_base/dpi_scale.h"
#include "win_base/window_dpi.h"

// Filled by ApplyLayoutDpi and handed out on WM_GETMINMAXINFO. Windows sends that message while
// the window is still being created, so the value must be ready before CreateWindowExA.
POINT g_MinTrackSize;

// Fields not named here get RightCellStyle, so a new column of text needs a case of its own.
DWORD GridCellStyle(int field) {
    switch (field) {
    case RECONCILE_FLD: return ReconcileCellStyle;
    case DATE_FLD:
    case DESCRIPTION_FLD: return LeftCellStyle;
    case BALANCE_FLD: return BalanceCellStyle;
    default: return RightCellStyle;
    }
}

// ClientWidth depends on the DPI, so this is right only after ApplyLayoutDpi. With a screen of
// 1024 and a ClientWidth of 780 it gives 122; a layout wider than the screen gives a negative
// offset.
int CenteredGridOffset() { return (GetSystemMetrics(SM_CXSCREEN) - ClientWidth) / 2; }

// Must run before CreateMainWindow, which creates the window by this class name.
void RegisterMainClass(HINSTANCE instance) {
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = MainWndProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(instance, "CheckIcon");
    wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    // CreateMainWindow passes no menu, so the window takes this one from its class.
    wc.lpszMenuName = "CheckMenu";
    wc.lpszClassName = MainClassName;
    RegisterClassA(&wc);
}

void ApplyLayoutDpi(int dpi) {
    UseSharedFontsAtDpi(dpi);
    g_MinTrackSize.x = ScaleToDpi(790, dpi) + 2 * MetricForDpi(SM_CYFRAME, dpi);
    // The tracking size measures the whole window, so the caption, the menu bar and both frame
    // edges are added to the layout's height.
    g_MinTrackSize.y = ScaleToDpi(LayoutHeight, dpi) + MetricForDpi(SM_CYCAPTION, dpi) +
                       MetricForDpi(SM_CYMENU, dpi) + 2 * MetricForDpi(SM_CYFRAME, dpi);
    ClientWidth = ScaleToDpi(LayoutScreenWidth, dpi) - 2 * MetricForDpi(SM_CXFRAME, dpi);
}

namespace {
// GridOffsetX is added after scaling because it is already in screen pixels. For a child window
// the menu parameter carries the control id.
HWND CreateChild(HWND parent, const char* className, DWORD style, const LayoutEntry& place, int rowOffset,
                 int id) {
    const RECT r = ScaledPlace(place, rowOffset, LayoutDpi(parent));
    return CreateWindowExA(0, className, nullptr, style, GridOffsetX + r.left, r.top, r.right - r.left,
                           r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_hInst,
                           nullptr);
}

// rows: the grid's; the ids have room for GridRowIds.
void CreateControls(HWND window, int rows) {
    if (rows > GridRowIds) rows = GridRowIds;
    for (int row = 0; row < rows; ++row) {
        for (int field = 0; field < FieldCount; ++field) {
            // Cells are numbered row by row: the first cell of row 2 has index 2 * FieldCount. The
            // control id is this index plus GridControlBaseId, so either can be found from the
            // other.
            int index = FieldCount * row + field;
            HWND cell = CreateChild(window, "edit", GridCellStyle(field), LayoutTable[field], RowPitch * row,
                                    GridControlBaseId + index);
            ControlHandles[index] = cell;
            // A limit of 0 means the field has none, and the control keeps its default.
            if (int limit = CellTextLimit(field)) SendMessageA(cell, EM_LIMITTEXT, limit, 0);
        }
    }
    // The totals sit in the same array at their id minus the base, so the loops over
    // ControlHandles reach them as well as the cells.
    ControlHandles[OpeningTotalId - GridControlBaseId] =
        CreateChild(window, "edit", TotalFieldStyle, LayoutTable[OpeningTotalEntry], 0, OpeningTotalId);
    ControlHandles[EndingTotalId - GridControlBaseId] =
        CreateChild(window, "edit", TotalFieldStyle, LayoutTable[EndingTotalEntry], 0, EndingTotalId);
    g_hScrollBar = CreateChild(window, "scrollbar", ScrollBarStyle, LayoutTable[ScrollBarEntry], 0, ScrollBarId);
    SetScrollRange(g_hScrollBar, SB_CTL, 0, 0, FALSE);
    SetScrollPos(g_hScrollBar, SB_CTL, 0, TRUE);

    // Read before the loop below replaces it; afterwards it would yield GridEditProc itself. One
    // saved procedure is enough because all these controls are of the "edit" class. Cell 0 must
    // exist, so the grid needs at least one row.
    g_EditClassProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(ControlHandles[0], GWLP_WNDPROC));
    for (HWND control : ControlHandles)
        if (control) SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GridEditProc));
    // Covers the grid cells only, not the two totals.
    for (int index = 0; index < rows * FieldCount; ++index)
        RefuseLettersOutsideCodePage(ControlHandles[index]);
}
}  // namespace

// Sizes are computed first, then the window, then its controls, and only then is it shown. Returns
// null if the window cannot be created.
HWND CreateMainWindow(HINSTANCE instance, int /*showCommand: the stored state is shown instead*/) {
    g_hInst = instance;
    // The screen's DPI until the window knows its monitor's.
    ApplyLayoutDpi(SystemDpi());
    GridOffsetX = CenteredGridOffset();

    // A place no screen shows would leave the user with no window at all.
    OptionsRecord& options = OptionsData();
    // The corrected place is written back to the options, so the next save stores the place really
    // used.
    RECT place = PlaceOnNearestMonitor(options.left, options.top, options.width, options.height);
    options.left = place.left;
    options.top = place.top;
    options.width = place.right - place.left;
    options.height = place.bottom - place.top;
    // The window's own state: the account it opens and the grid that shows it.
    WindowState* state = new WindowState();
    // The state travels as the creation parameter, and WM_NCCREATE attaches it to the window.
    // Messages handled during this call therefore find the state, but g_hWndMain is not set yet.
    HWND window = CreateWindowExA(0, MainClassName, "Tillory", MainWindowStyle, options.left, options.top,
                                  options.width, options.height, nullptr, nullptr, instance, state);
    if (!window) {
        delete state;
        return nullptr;
    }
    g_hWndMain = window;
    g_hMenu = GetMenu(window);
    // Repeated now that the window's monitor is known, and before CreateControls, which scales
    // each place by the window's DPI.
    ApplyLayoutDpi(WindowDpi(window));
    // Window handles carry 32 significant bits, so every copy can read this one.
    SharedMainWindow = static_cast<LONG>(reinterpret_cast<LONG_PTR>(window));
    LogMessage("g_hWnd %i", static_cast<int>(reinterpret_cast<LONG_PTR>(window)));

    CreateControls(window, state->grid.RowCount());
    state->grid.Attach();

    ShowWindow(window, options.exitShowState);
    // The start-up choice runs from the first paint; should none come, from this.
    SetTimer(window, StartChoiceTimerId, StartChoiceDelayMs, nullptr);
    LogMessage("Main Window Handle %i", static_cast<int>(reinterpret_cast<LONG_PTR>(window)));
    return window;
}

// Uses the same arithmetic as CreateChild, so a change to one must be made in both. Callers set
// GridOffsetX first, as OnSize does.
void RelayoutControls() {
    const int dpi = LayoutDpi(g_hWndMain);
    auto place = [dpi](HWND control, const LayoutEntry& e, int rowOffset) {
        // Null for rows the grid does not have, and for every control if a WM_SIZE comes before
        // CreateControls.
        if (!control) return;
        const RECT r = ScaledPlace(e, rowOffset, dpi);
        MoveWindow(control, GridOffsetX + r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    };
    for (int row = 0; row < GridRowIds; ++row) {
        for (int field = 0; field < FieldCount; ++field)
            place(ControlHandles[FieldCount * row + field], LayoutTable[field], RowPitch * row);
    }
    place(ControlHandles[OpeningTotalId - GridControlBaseId], LayoutTable[OpeningTotalEntry], 0);
    place(ControlHandles[EndingTotalId - GridControlBaseId], LayoutTable[EndingTotalEntry], 0);
    place(g_hScrollBar, LayoutTable[ScrollBarEntry], 0);
    PlaceForecastLine(g_hWndMain);
}

void SetGridFont() {
    for (HWND control : ControlHandles) {
        if (!control) continue;
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(RegisterFont), TRUE);
        // The margin is in pixels for the current DPI, so this must run again after a DPI change,
        // as OnDpiChanged does.
        const int margin = ScaleToDpi(CellMargin, LayoutDpi(GetParent(control)));
        SendMessageA(control, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
    }
}
