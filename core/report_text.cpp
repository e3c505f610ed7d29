/*
 * Writes the figures of each report line by line, with amounts going through CentsText and days
 * through IsoDayText. Each of the three report builders answers with a sentence of its own when it
 * has nothing to list, so the text is never empty.
 */
#include "core/report_text.h"

#include "core/cents_text.h"

namespace {
std::string Line(const std::string& label, const BalancePoint& p) {
    return label + IsoDayText(p.day) + ": " + CentsText(p.cents, true) + "\r\n";
}
}  // namespace

const char* MonthShortName(int month) {
    static const char* const names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // A month outside 1 to 12 gives an empty string rather than a read outside the table.
    return month >= 1 && month <= 12 ? names[month - 1] : "";
}

std::string BalanceFiguresText(const std::vector<BalancePoint>& points, int today) {
    // front() and back() below need at least one point.
    if (points.empty()) return "No days in this period.\r\n";
    const BalancePoint* low = &points.front();
    const BalancePoint* high = &points.front();
    const BalancePoint* now = nullptr;
    for (const BalancePoint& p : points) {
        // Strict comparisons keep the earliest of equal days: with 500, 300, 300 the second day is
        // named as the lowest.
        if (p.cents < low->cents) low = &p;
        if (p.cents > high->cents) high = &p;
        if (p.day == today) now = &p;
    }
    std::string text = Line("Balance at the end of ", points.front());
    text += Line("Lowest, ", *low);
    text += Line("Highest, ", *high);
    // Stays null when no point falls on today, and the line is then left out.
    if (now) text += Line("Today, ", *now);
    // The last point's own flag chooses the wording, so a period that ends today or earlier is not
    // called a forecast.
    text += Line(points.back().forecast ? "Forecast for " : "Balance at the end of ", points.back());
    text += "\r\nDay by day:\r\n";
    for (const BalancePoint& p : points) text += Line(p.forecast ? "(forecast) " : "", p);
    return text;
}

std::string SpendingFiguresText(const Spending& spending) {
    if (spending.groups.empty()) return "No payments in this period.\r\n";
    std::string text = "Payments in the period: " + CentsText(spending.totalCents, true) + "\r\n";
    for (const SpendingGroup& g : spending.groups)
        text += g.name + ": " + CentsText(g.cents, true) + ", " + ShareText(g.shareTenths) + ", " +
                std::to_string(g.count) + (g.count == 1 ? " payment\r\n" : " payments\r\n");
    return text;
}

std::string MonthsFiguresText(const std::vector<MonthFlow>& months) {
    std::string text;
    // Net may be below zero: 10000 cents in and 12050 out give -2050.
    for (const MonthFlow& m : months)
        text += std::string(MonthShortName(m.month)) + " " + std::to_string(m.year) + ": in " +
                CentsText(m.inCents, true) + ", out " + CentsText(m.outCents, true) + ", net " +
                CentsText(m.inCents - m.outCents, true) + "\r\n";
    return text.empty() ? "No months in this period.\r\n" : text;
}
