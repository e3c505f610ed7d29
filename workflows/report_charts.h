#pragma once
// The three report charts drawn with GDI into any device context: the
// window, a printer page, a metafile for the clipboard.  Every size comes
// from the DPI given, every colour from the style.
#include <windows.h>

#include <string>
#include <vector>

#include "core/report_data.h"

struct ChartStyle {
    int dpi = 96;
    bool highContrast = false;
    COLORREF background, text, grid, line, moneyIn, moneyOut;
};
// System colours when high contrast is on, the chart's own otherwise.
ChartStyle ChartStyleFor(int dpi, bool highContrast);
bool ChartHighContrastOn();
// The DPI of the window (per monitor where Windows says so), else the system's.
int ChartWindowDpi(HWND window);

// Where a balance chart puts its points: days across, cents up.
struct LineChartScale {
    RECT plot = {};  // the points' area, edges included
    int firstDay = 0, lastDay = 0;
    int64_t low = 0, high = 1;  // the values at plot.bottom and plot.top
};
POINT LineChartPoint(const LineChartScale& scale, int day, int64_t cents);

// The line (solid to today, dashed after), a dot on the last point, the
// value grid with its amounts and the first, last and today's dates.
LineChartScale DrawBalanceChart(HDC dc, const RECT& area, const std::string& title,
                                const std::vector<BalancePoint>& points, int today, const ChartStyle& style);
// One bar a group, largest first, with its sum and share.
void DrawSpendingChart(HDC dc, const RECT& area, const std::string& title, const Spending& spending,
                       const ChartStyle& style);
// Money in and out side by side for each month (out hatched).
void DrawMonthsChart(HDC dc, const RECT& area, const std::string& title, const std::vector<MonthFlow>& months,
                     const ChartStyle& style);
