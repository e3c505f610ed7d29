// Whole cents, shares and ISO days as the reports write them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/cents_text.h"
#include "core/report_text.h"
#include "core/report_period.h"

TEST(CentsText, SignsSeparatorsAndTheExtremes) {
    // The lowest int64_t is listed because its magnitude does not fit the type: negating it before
    // splitting off the cents would overflow. 99999 and 100000 stand on the two sides of the first
    // separator.
    struct Case {
        int64_t cents;
        bool separators;
        const char* text;
    } cases[] = {
        {0, false, "0.00"},
        {5, false, "0.05"},
        {-5, false, "-0.05"},
        {123450, false, "1234.50"},
        {123450, true, "1,234.50"},
        {-99999999, true, "-999,999.99"},
        {100000, true, "1,000.00"},
        {99999, true, "999.99"},
        {std::numeric_limits<int64_t>::min(), false, "-92233720368547758.08"},
    };
    for (const Case& c : cases) EXPECT_EQ(CentsText(c.cents, c.separators), c.text) << c.cents;
    // Shares are given in tenths of a percent, so 1000 is the whole and 5 is half of one percent.
    EXPECT_EQ(ShareText(1000), "100.0%");
    EXPECT_EQ(ShareText(5), "0.5%");
    EXPECT_EQ(IsoDayText(DayNumber(2024, 2, 29)), "2024-02-29");
    EXPECT_EQ(IsoMonthText(2026, 1), "2026-01");
}

TEST(ReportText, TheFiguresScreenReadersRead) {
    const int today = DayNumber(2027, 1, 1);
    // One point lies before today, one on it and one after, across a year's end. Today's is also
    // the lowest and the forecast one the highest, so both days appear under two headings as well
    // as in the daily list.
    std::vector<BalancePoint> points = {
        {today - 1, 50000, false}, {today, -2500, false}, {today + 1, 120000, true}};
    EXPECT_EQ(BalanceFiguresText(points, today),
              "Balance at the end of 2026-12-31: 500.00\r\n"
              "Lowest, 2027-01-01: -25.00\r\n"
              "Highest, 2027-01-02: 1,200.00\r\n"
              "Today, 2027-01-01: -25.00\r\n"
              "Forecast for 2027-01-02: 1,200.00\r\n"
              "\r\nDay by day:\r\n"
              "2026-12-31: 500.00\r\n2027-01-01: -25.00\r\n(forecast) 2027-01-02: 1,200.00\r\n");
    Spending s;
    s.totalCents = 123456;
    // The fourth value is the share in tenths: 100000 of 123456 cents is 810, shown as 81.0%.
    // Counts of 1 and 4 cover "payment" and "payments".
    s.groups = {{"Rent", 100000, 1, 810, false}, {"Other", 23456, 4, 190, true}};
    EXPECT_EQ(SpendingFiguresText(s),
              "Payments in the period: 1,234.56\r\nRent: 1,000.00, 81.0%, 1 payment\r\n"
              "Other: 234.56, 19.0%, 4 payments\r\n");
    EXPECT_EQ(MonthsFiguresText({{2026, 12, 500000, 2000}}), "Dec 2026: in 5,000.00, out 20.00, net 4,980.00\r\n");
    EXPECT_EQ(SpendingFiguresText({}), "No payments in this period.\r\n");
}
