// View > Reports at 1,000,000 transactions under Wine: each report's figures
// (the register read once into report entries, then the report's own pass)
// and its drawing into a window-sized picture, for the last 12 months and
// for the whole 20 years, beside one pass over the register (Recalculate)
// measured in the same run.  The goal: each report under 200 ms.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/win/bench_support.h"
#include "core/register.h"
#include "core/report_data.h"
#include "workflows/report_charts.h"

namespace {
constexpr size_t Count = 1000000;
// A fixed day instead of the clock's, so that each run measures the same data and periods.
const int Today = DayNumber(2027, 1, 1);

// Twenty years to today; 300 payees whose descriptions carry numbers and dates.
void Fill(Register& reg) {
    const int first = Today - 20 * 365;
    for (size_t i = 0; i < Count; ++i) {
        TransRecord& r = reg.AppendBlank()->record;
        // Spreads the transactions evenly in date order, about 137 to a day. The last one lands on
        // day 7299 of 7300, the day before Today. The product reaches about 7.3 billion, which
        // needs a 64-bit size_t.
        const CalendarDay d = CalendarDayOf(first + static_cast<int>(i * (20 * 365) / Count));
        std::snprintf(r.dateKey, sizeof r.dateKey, "%04d%02d%02d", d.year, d.month, d.day);
        if (i % 5 == 0) {
            std::snprintf(r.description, sizeof r.description, "Pay check %02d/%02d", d.month, d.day);
            r.deposit = 1875.40;
        } else {
            // Each fifth transaction is a pay check, so i % 300 is never a multiple of 5 here and
            // 240 payee numbers occur. The store number changes with each transaction.
            std::snprintf(r.description, sizeof r.description, "PAYEE %03zu STORE #%zu %02d/%02d/%02d", i % 300, i,
                          d.month, d.day, d.year % 100);
            r.payment = 12.5 + static_cast<double>(i % 97);
        }
    }
}

// Times each run of body separately and hands the times to Best. Whatever body assigns to captured
// variables stays from the last round, and main uses those results afterwards.
template <class F>
double BestOf(int rounds, F body) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        double start = Now();
        body();
        times.push_back(Now() - start);
    }
    return Best(times);
}

// A memory device context with its own bitmap, so the charts are drawn without a window. It owns
// both handles for its lifetime.
struct Picture {
    Picture(int w, int h) : area{0, 0, w, h} {
        HDC screen = GetDC(nullptr);
        dc = CreateCompatibleDC(screen);
        // Made from the screen's context, because a new memory context holds a monochrome bitmap
        // and a bitmap compatible with it would be monochrome too.
        bitmap = CreateCompatibleBitmap(screen, w, h);
        ReleaseDC(nullptr, screen);
        old = SelectObject(dc, bitmap);
    }
    ~Picture() {
        // The bitmap has to leave the context before DeleteObject, which fails on a bitmap that is
        // still selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    RECT area;
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ old;
};
}  // namespace

int main() {
    UsePrivateDesktop();
    Register reg;
    Fill(reg);
    const double pass = BestOf(5, [&] { reg.Recalculate(); });
    std::vector<ReportEntry> entries;
    // Each report below works on the entries left by the last round, so this read comes before
    // them all.
    const double read = BestOf(5, [&] { entries = ReportEntriesOf(reg); });
    std::printf(
        "%zu transactions; one pass over the register (Recalculate): %.1f ms; "
        "reading them as report entries: %.1f ms (%.2fx)\n",
        Count, pass, read, read / pass);
    Picture picture(1100, 520);
    const ChartStyle style = ChartStyleFor(144, false);
    struct Period {
        const char* name;
        ReportPeriod period;
    } periods[] = {{"last 12 months", ResolvePeriod(ReportPeriodKind::Last12Months, Today)},
                   {"all 20 years", ResolvePeriod(ReportPeriodKind::Range, Today, Today - 20 * 365, Today)}};
    bool allUnder = true;
    for (const Period& p : periods) {
        std::vector<BalancePoint> points;
        Spending spending;
        std::vector<MonthFlow> months;
        // Initializers in braces run from left to right, so each report's figures are computed
        // before its drawing uses them.
        struct Row {
            const char* name;
            double data, draw;
        } rows[] = {
            {"balance over time", BestOf(5, [&] { points = BalanceOverTime(entries, {}, p.period, Today, 30); }),
             BestOf(5, [&] { DrawBalanceChart(picture.dc, picture.area, "Balance", points, Today, style); })},
            {"where the money went", BestOf(5, [&] { spending = WhereMoneyWent(entries, p.period, 8); }),
             BestOf(5, [&] { DrawSpendingChart(picture.dc, picture.area, "Spending", spending, style); })},
            {"money in and out", BestOf(5, [&] { months = MoneyInAndOut(entries, p.period); }),
             BestOf(5, [&] { DrawMonthsChart(picture.dc, picture.area, "Months", months, style); })},
        };
        std::printf("-- %s\n", p.name);
        for (const Row& r : rows) {
            // What the window pays for a report: the entries, the figures, the drawing.
            const double total = read + r.data + r.draw;
            // Stays false after one miss. With 90 ms for the entries, 100 for the figures and 15
            // for the drawing, the total of 205 misses the goal.
            allUnder = allUnder && total < 200.0;
            std::printf(
                "%-22s figures %6.1f ms, drawing %5.1f ms; with the entries %6.1f ms = %5.2fx one pass%s\n",
                r.name, r.data, r.draw, total, total / pass, total < 200.0 ? "" : "  (over 200 ms)");
        }
    }
    std::printf("each report under 200 ms: %s\n", allUnder ? "yes" : "NO");
    return 0;
}
