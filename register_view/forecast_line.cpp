#include "register_view/forecast_line.h"

#include <string>

#include "core/forecast.h"
#include "register_view/main_window_layout.h"
#include "win_base/main_window_state.h"
#include "win_base/window_text.h"

namespace {
constexpr int LineId = ForecastLineId;
constexpr int LineTop = 529, LineHeight = 14, LineLeft = 17, LineRight = 760;

HWND Line(HWND mainWindow) { return mainWindow ? GetDlgItem(mainWindow, LineId) : nullptr; }

void Place(HWND line) {
    MoveWindow(line, GridOffsetX + LineLeft, LineTop, LineRight - LineLeft, LineHeight, TRUE);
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
        line = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, 0, 0, 0,
                               args.mainWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(LineId)), g_hInst,
                               nullptr);
        if (!line) return;
        if (RegisterFont) SendMessageA(line, WM_SETFONT, reinterpret_cast<WPARAM>(RegisterFont), FALSE);
        Place(line);
    }
    SetWindowTextA(line, text.c_str());
}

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
