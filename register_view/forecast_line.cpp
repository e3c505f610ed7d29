/*
 * Shows the forecast balance, with any warning after it, in one static child control of the main
 * window. No handle is kept: each function finds the control by its id, so the window itself is
 * the only state. The control is created when there are schedules to show and destroyed when there
 * are none.
 */
#include "register_view/forecast_line.h"

#include <string>

#include "core/forecast.h"
#include "register_view/main_window_layout.h"
#include "win_base/main_window_state.h"
#include "win_base/window_dpi.h"
#include "win_base/window_text.h"

namespace {
constexpr int LineId = ForecastLineId;
constexpr int LineTop = 529, LineHeight = 14, LineLeft = 17, LineRight = 760;

HWND Line(HWND mainWindow) { return mainWindow ? GetDlgItem(mainWindow, LineId) : nullptr; }

// At the window's DPI, with the register's font of that DPI (a DPI change
// makes a new one).
void Place(HWND line) {
    const int dpi = LayoutDpi(GetParent(line));
    const LayoutEntry e = {LineLeft, LineTop, LineRight - LineLeft, LineHeight};
    const RECT r = ScaledPlace(e, 0, dpi);
    // No redraw is asked for with the font, as the move that follows requests the repaint.
    if (RegisterFont) SendMessageA(line, WM_SETFONT, reinterpret_cast<WPARAM>(RegisterFont), FALSE);
    MoveWindow(line, GridOffsetX + r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}
}  // namespace

void ShowForecastLine(const ForecastLineArgs& args) {
    if (args.book.schedules.empty() || !args.mainWindow) {
        HideForecastLine(args.mainWindow);
        return;
    }
    Forecast forecast = ForecastOfRegister(args.ledger.head, args.book.schedules, args.today,
                                           args.book.forecastDays, args.book.forecastMinimum);
    std::string text = ForecastLineText(forecast, args.dateFormat);
    std::string warning = ForecastWarningText(forecast, args.book.forecastMinimum, args.dateFormat);
    if (!warning.empty()) text += "    Warning: " + warning;
    HWND line = Line(args.mainWindow);
    if (!line) {
        // Created with no size, because Place works out the rectangle for the window's DPI.
        // SS_NOPREFIX keeps an ampersand in the text from being taken as a shortcut mark.
        line = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                               args.mainWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(LineId)), g_hInst,
                               nullptr);
        if (!line) return;
        Place(line);
    }
    // A line that already exists gets only new text; its place changes through PlaceForecastLine.
    SetWindowTextA(line, text.c_str());
}

// The control is destroyed rather than made invisible, so that its absence tells
// RefreshForecastLineAfterSave there is nothing to update.
void HideForecastLine(HWND mainWindow) {
    if (HWND line = Line(mainWindow)) DestroyWindow(line);
}

void PlaceForecastLine(HWND mainWindow) {
    if (HWND line = Line(mainWindow)) Place(line);
}

std::string ForecastLineShown(HWND mainWindow) {
    HWND line = Line(mainWindow);
    return line ? WindowTextOf(line) : std::string();
}
