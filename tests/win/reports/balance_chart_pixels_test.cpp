// The balance chart as drawn: its last point where the register's ending
// balance falls on the chart's own scale, at any DPI and in high contrast.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/register.h"
#include "core/report_data.h"
#include "portable/core/register_test_support.h"
#include "workflows/report_charts.h"

namespace {
// A top-down 32-bit picture to draw into and read back.
class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height) {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~Canvas() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    RECT Area() const { return {0, 0, width_, height_}; }
    COLORREF At(int x, int y) const {
        GdiFlush();
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
        const uint32_t p = bits_[y * width_ + x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    bool Valid() const { return bitmap_ && bits_; }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    uint32_t* bits_ = nullptr;
};

// A year of a household account whose last days hold nothing, so the line
// runs level into its last point.
void FillYear(Register& reg) {
    g_Date.SetFormat(0);
    Append(reg, "02/01/26", "", "OPENING BALANCE", 0.0, 2450.00, true);
    const char* months[] = {"02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    for (const char* m : months) {
        Append(reg, (std::string(m) + "/01/26").c_str(), "", "Pay check", 0.0, 1875.40);
        Append(reg, (std::string(m) + "/02/26").c_str(), "1201", "Rent", 950.00);
        Append(reg, (std::string(m) + "/09/26").c_str(), "", "GROCERY STORE 0412", 126.53);
        Append(reg, (std::string(m) + "/20/26").c_str(), "", "Power and water", 98.10);
    }
    Append(reg, "12/21/26", "", "Car insurance", 4212.00);
    reg.Recalculate();
}

// Where the chart must put the last point: from its scale, not from its drawing code.
POINT ExpectedLastPoint(const LineChartScale& s, int64_t cents) {
    const double width = s.plot.right - 1 - s.plot.left, height = s.plot.bottom - 1 - s.plot.top;
    const double x = s.plot.left + width;  // the last day is the right edge
    const double y = s.plot.bottom - 1 - (static_cast<double>(cents - s.low) * height / (s.high - s.low));
    return {static_cast<LONG>(x + 0.5), static_cast<LONG>(y + 0.5)};
}

int ExpectedX(const LineChartScale& s, int day) {
    const double width = s.plot.right - 1 - s.plot.left;
    return static_cast<int>(s.plot.left + (day - s.firstDay) * width / (s.lastDay - s.firstDay) + 0.5);
}

struct Drawn {
    LineChartScale scale;
    int64_t ending;
};

// Nothing at all, and an account that ends below zero.
void FillNothing(Register& reg) { reg.Recalculate(); }
void FillOverdrawn(Register& reg) {
    g_Date.SetFormat(0);
    Append(reg, "03/01/26", "", "OPENING BALANCE", 0.0, 120.00, true);
    Append(reg, "06/15/26", "1001", "Rent", 950.00);
    Append(reg, "06/16/26", "", "Pay check", 0.0, 310.25);
    reg.Recalculate();
}

Drawn DrawYear(Canvas& canvas, const ChartStyle& style, int forecastDays, void (*fill)(Register&) = FillYear) {
    Register reg;
    fill(reg);
    const int today = DayNumber(2027, 1, 1);
    auto points = BalanceOverTime(ReportEntriesOf(reg), {}, ResolvePeriod(ReportPeriodKind::Last12Months, today),
                                  today, forecastDays);
    Drawn d;
    d.scale = DrawBalanceChart(canvas.Dc(), canvas.Area(), "Balance over time", points, today, style);
    d.ending = CentsOf(reg.endingBalance);
    return d;
}
}  // namespace

TEST(BalanceChartPixels, TheLastPointSitsAtTheEndingBalanceAtEachDpi) {
    for (int dpi : {96, 144, 192}) {
        for (int forecastDays : {0, 30}) {
            SCOPED_TRACE("dpi " + std::to_string(dpi) + ", forecast days " + std::to_string(forecastDays));
            Canvas canvas(MulDiv(600, dpi, 96), MulDiv(260, dpi, 96));
            ASSERT_TRUE(canvas.Valid());
            const ChartStyle style = ChartStyleFor(dpi, false);
            Drawn d = DrawYear(canvas, style, forecastDays);
            ASSERT_LT(d.scale.low, d.ending);
            ASSERT_GT(d.scale.high, d.ending);
            const POINT p = ExpectedLastPoint(d.scale, d.ending);
            EXPECT_EQ(canvas.At(p.x, p.y), style.line) << "no point at " << p.x << "," << p.y;
            // A dot, not a line passing by: clear above and below it, and to its right.
            const int clear = MulDiv(8, dpi, 96);
            EXPECT_EQ(canvas.At(p.x, p.y - clear), style.background);
            EXPECT_EQ(canvas.At(p.x, p.y + clear), style.background);
            EXPECT_NE(canvas.At(p.x + clear, p.y), style.line);
            // A hair's worth of balance higher is another pixel row: the scale is not too coarse for the check.
            EXPECT_NE(ExpectedLastPoint(d.scale, d.ending + (d.scale.high - d.scale.low) / 20).y, p.y);
        }
    }
}

TEST(BalanceChartPixels, SolidToTodayDashedAfter) {
    Canvas canvas(600, 260);
    const ChartStyle style = ChartStyleFor(96, false);
    Drawn d = DrawYear(canvas, style, 30);
    // The balance stands still from the last transaction (12/21) on, so the line is level at the ending balance.
    const int y = ExpectedLastPoint(d.scale, d.ending).y;
    const int today = ExpectedX(d.scale, DayNumber(2027, 1, 1));
    int solidGaps = 0;
    for (int x = ExpectedX(d.scale, DayNumber(2026, 12, 23)); x < today - 1; ++x)
        solidGaps += canvas.At(x, y) != style.line;
    EXPECT_EQ(solidGaps, 0);
    int line = 0, gaps = 0;
    for (int x = today + 2; x < ExpectedLastPoint(d.scale, d.ending).x - 6; ++x)
        (canvas.At(x, y) == style.line ? line : gaps) += 1;
    EXPECT_GT(line, 5);
    EXPECT_GT(gaps, 5);
}

TEST(BalanceChartPixels, ALevelLineAndABalanceBelowZero) {
    for (auto fill : {FillNothing, FillOverdrawn}) {
        Canvas canvas(600, 260);
        const ChartStyle style = ChartStyleFor(96, false);
        Drawn d = DrawYear(canvas, style, 30, fill);
        SCOPED_TRACE("ending " + std::to_string(d.ending));
        ASSERT_LE(d.scale.low, d.ending);
        ASSERT_GE(d.scale.high, d.ending);
        ASSERT_GE(d.scale.high - d.scale.low, 100);  // at least a whole unit of money
        const POINT p = ExpectedLastPoint(d.scale, d.ending);
        EXPECT_EQ(canvas.At(p.x, p.y), style.line) << "no point at " << p.x << "," << p.y;
        EXPECT_EQ(canvas.At(p.x, p.y - 8), style.background);
        EXPECT_EQ(canvas.At(p.x, p.y + 8), style.background);
    }
}

TEST(BalanceChartPixels, HighContrastDrawsInTheSystemColours) {
    Canvas canvas(600, 260);
    const ChartStyle style = ChartStyleFor(96, true);
    EXPECT_EQ(style.background, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(style.text, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(style.line, GetSysColor(COLOR_HIGHLIGHT));
    Drawn d = DrawYear(canvas, style, 0);
    const POINT p = ExpectedLastPoint(d.scale, d.ending);
    EXPECT_EQ(canvas.At(p.x, p.y), style.line);
    EXPECT_EQ(canvas.At(1, canvas.Area().bottom - 2), style.background);
}
