// Day numbers and the periods of the report chooser.
#include <gtest/gtest.h>

#include "core/report_period.h"

namespace {
int D(int y, int m, int d) { return DayNumber(y, m, d); }
}  // namespace

TEST(ReportPeriod, DayNumbersRoundTripOverMonthEndsAndLeapYears) {
    EXPECT_EQ(D(1970, 1, 1), 0);
    EXPECT_EQ(D(2000, 3, 1) - D(2000, 2, 28), 2);  // 2000 is a leap year
    EXPECT_EQ(D(1900, 3, 1) - D(1900, 2, 28), 1);  // 1900 is not
    EXPECT_EQ(D(2027, 1, 1) - D(2026, 12, 31), 1);
    // The range takes in February 2000, with a leap day, and February 2100, without one. The trip
    // back alone would accept a February 30th if DayNumber ran it on into March, so the day is
    // also held against the length of its month.
    for (int n = D(1979, 12, 1); n <= D(2101, 3, 1); ++n) {
        CalendarDay c = CalendarDayOf(n);
        ASSERT_EQ(D(c.year, c.month, c.day), n);
        ASSERT_GE(c.day, 1);
        ASSERT_LE(c.day, DaysInMonthOf(c.year, c.month));
    }
}

TEST(ReportPeriod, KeysThatAreNoDateGiveNoDay) {
    // A key is eight digits, year, month, day. Wrong length, a letter, or a day the calendar lacks
    // all give NoDay.
    struct Case {
        const char* key;
        int expected;
    } cases[] = {
        {"20240229", D(2024, 2, 29)},
        {"20230229", NoDay},
        {"20261231", D(2026, 12, 31)},
        {"20261301", NoDay},
        {"20261200", NoDay},
        {"2026120x", NoDay},
        {"2026", NoDay},
        {"", NoDay},
    };
    for (const Case& c : cases) EXPECT_EQ(DayNumberOfKey(c.key), c.expected) << c.key;
}

TEST(ReportPeriod, EachChoiceAroundYearEndsAndLeapDays) {
    using K = ReportPeriodKind;
    // Last12Months is the current month up to today plus the eleven whole months before it: from
    // January 1st 2027 it goes back to February 1st 2026. ThisMonth and ThisYear run on past today
    // to their end. LastMonth seen from March 31st must not carry the 31 into February.
    struct Case {
        K kind;
        int today, first, last;
    } cases[] = {
        {K::ThisMonth, D(2027, 1, 1), D(2027, 1, 1), D(2027, 1, 31)},
        {K::LastMonth, D(2027, 1, 1), D(2026, 12, 1), D(2026, 12, 31)},
        {K::ThisYear, D(2027, 1, 1), D(2027, 1, 1), D(2027, 12, 31)},
        {K::Last12Months, D(2027, 1, 1), D(2026, 2, 1), D(2027, 1, 1)},
        {K::Last12Months, D(2026, 12, 31), D(2026, 1, 1), D(2026, 12, 31)},
        {K::ThisMonth, D(2024, 2, 10), D(2024, 2, 1), D(2024, 2, 29)},
        {K::LastMonth, D(2024, 3, 31), D(2024, 2, 1), D(2024, 2, 29)},
        {K::LastMonth, D(2023, 3, 31), D(2023, 2, 1), D(2023, 2, 28)},
    };
    for (const Case& c : cases) {
        ReportPeriod p = ResolvePeriod(c.kind, c.today);
        EXPECT_EQ(p.first, c.first) << ReportPeriodName(c.kind) << " today " << c.today;
        EXPECT_EQ(p.last, c.last) << ReportPeriodName(c.kind) << " today " << c.today;
    }
}

TEST(ReportPeriod, ARangeGivenBackwardsIsTurnedRound) {
    ReportPeriod p = ResolvePeriod(ReportPeriodKind::Range, D(2027, 1, 1), D(2026, 6, 30), D(2026, 6, 1));
    EXPECT_EQ(p.first, D(2026, 6, 1));
    EXPECT_EQ(p.last, D(2026, 6, 30));
}
