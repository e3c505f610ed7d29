// The figures of the three reports: balance by day, where the money went,
// money in and out per month.
#include <gtest/gtest.h>

#include "core/report_data.h"
#include "portable/core/register_test_support.h"

namespace {
int D(int y, int m, int d) { return DayNumber(y, m, d); }
// Both helpers fill the same aggregate in the order day, payment cents, deposit cents,
// description. Amounts are positive on either side; the field they stand in decides whether they
// lower or raise the balance.
ReportEntry Pay(int day, int64_t cents, const char* text) { return {day, cents, 0, text}; }
ReportEntry Dep(int day, int64_t cents, const char* text = "Pay check") { return {day, 0, cents, text}; }
}  // namespace

TEST(ReportEntries, TheRegisterInItsOrderWithAmountsAsTheyCount) {
    // The date format is global, so it is set here rather than left to whichever test ran before.
    // Format 0 puts the month first: 12/01/26 is December 1st.
    g_Date.SetFormat(0);
    Register reg;
    // A row without a date still gives an entry, with NoDay as its day, so entries and register
    // rows keep the same places.
    Append(reg, "", "", "");
    Append(reg, "12/01/26", "", "Pay check", 0.0, 1875.40);
    Append(reg, "12/02/26", "1201", "Rent", 10.125);  // counts as 10.13, as in the balance
    auto entries = ReportEntriesOf(reg);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].day, NoDay);
    EXPECT_EQ(entries[1].day, D(2026, 12, 1));
    EXPECT_EQ(entries[1].depositCents, 187540);
    EXPECT_EQ(entries[2].paymentCents, 1013);
    EXPECT_STREQ(entries[2].description, "Rent");
}

TEST(BalanceOverTime, OnePointADayFromTheBalanceBeforeThePeriod) {
    // Not in date order, with an undated amount: both count as the register counts them.
    std::vector<ReportEntry> entries = {Dep(D(2026, 12, 3), 5000), Dep(NoDay, 100), Dep(D(2026, 11, 30), 10000),
                                        Pay(D(2026, 12, 1), 2500, "Rent"), Pay(D(2027, 1, 5), 99, "After")};
    ReportPeriod period{D(2026, 12, 1), D(2026, 12, 4)};
    auto points = BalanceOverTime(entries, {}, period, D(2027, 1, 1), 30);
    ASSERT_EQ(points.size(), 4u);
    // The opening balance is 10000 from November 30th plus the undated 100, so 10100. The payment
    // of 2500 leaves 7600 on December 1st, the 2nd repeats it, and the 5000 of the 3rd make 12600.
    // The payment of January 5th lies outside.
    const int64_t expected[] = {7600, 7600, 12600, 12600};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(points[i].day, period.first + static_cast<int>(i));
        EXPECT_EQ(points[i].cents, expected[i]) << i;
        EXPECT_FALSE(points[i].forecast);  // the period ends before today: no forecast
    }
}

TEST(BalanceOverTime, AfterTodayTheForecastAddsTheFutureEntries) {
    const int today = D(2027, 1, 30);
    std::vector<ReportEntry> entries = {Dep(D(2027, 1, 2), 100000), Pay(D(2027, 2, 1), 30000, "Dated ahead")};
    // The cents of a FutureEntry carry their sign, negative for money going out, unlike those of a
    // ReportEntry. With the -777 counted, today would stand at 99223 instead of 100000.
    std::vector<FutureEntry> future = {{D(2027, 1, 30), -777, "due today: already counted as due, left out"},
                                       {D(2027, 2, 2), -5000, "Phone"},
                                       {D(2027, 3, 5), -1, "beyond the forecast"}};
    auto points = BalanceOverTime(entries, future, ResolvePeriod(ReportPeriodKind::ThisMonth, today), today, 5);
    // January, then to today + 5 (February 4th).
    ASSERT_EQ(points.size(), 35u);
    EXPECT_EQ(points.front().day, D(2027, 1, 1));
    EXPECT_EQ(points.back().day, D(2027, 2, 4));
    // Finds a point by its distance from January 1st, which works only because each day has one
    // point, without gaps. A day before January 1st would turn into a huge index.
    auto at = [&](int day) { return points[static_cast<size_t>(day - D(2027, 1, 1))]; };
    EXPECT_FALSE(at(today).forecast);
    EXPECT_EQ(at(today).cents, 100000);
    EXPECT_TRUE(at(today + 1).forecast);
    EXPECT_EQ(at(D(2027, 2, 1)).cents, 70000);
    EXPECT_EQ(at(D(2027, 2, 2)).cents, 65000);
    EXPECT_EQ(points.back().cents, 65000);
}

TEST(BalanceOverTime, APeriodStartingAfterTodayStartsFromTheForecast) {
    const int today = D(2027, 1, 10);
    std::vector<ReportEntry> entries = {Dep(D(2027, 1, 1), 1000)};
    std::vector<FutureEntry> future = {{D(2027, 1, 20), -300, "Bill"}, {D(2027, 2, 3), -200, "Bill"}};
    // The bill of January 20th falls between today and the period, so it is already in the first
    // point: 1000 - 300 = 700. The one of February 3rd brings the last point to 500. The 30 days
    // would reach February 9th, yet the five points end with the period.
    auto points = BalanceOverTime(entries, future, {D(2027, 2, 1), D(2027, 2, 5)}, today, 30);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0].cents, 700);
    EXPECT_EQ(points[4].cents, 500);
    EXPECT_TRUE(points[0].forecast);
}

TEST(SpendingGroups, NumbersAndDatesLeftOutCaseIgnored) {
    // The key is in lower case so that spellings fall together, while the name keeps the case as
    // typed. Words that are numbers or dates go, as does a lone dash, but the hyphen inside
    // Grocery-store stays. Accented capitals are single bytes and need lowering too. Where no word
    // is left, the key is empty and NoDescriptionName stands in.
    struct Case {
        const char* description;
        const char* key;
        const char* name;
    } cases[] = {
        {"ACME 1234", "acme", "ACME"},
        {"Acme 5678", "acme", "Acme"},
        {"ACME #1001", "acme", "ACME"},
        {"Phone bill 12/05/26", "phone bill", "Phone bill"},
        {"Rent - 2026-12", "rent", "Rent"},
        {"Grocery-store  1,234.50  visit", "grocery-store visit", "Grocery-store visit"},
        {"  Water   and sewer ", "water and sewer", "Water and sewer"},
        {"CAF\xC9 \xC9T\xC9 3", "caf\xE9 \xE9t\xE9", "CAF\xC9 \xC9T\xC9"},
        {"1234", "", NoDescriptionName},
        {"", "", NoDescriptionName},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpendingGroupKey(c.description), c.key) << c.description;
        EXPECT_EQ(SpendingGroupName(c.description), c.name) << c.description;
    }
}

TEST(WhereMoneyWent, LargestGroupsWithSumsAndShareTheRestAsOther) {
    const int day = D(2026, 12, 10);
    std::vector<ReportEntry> entries = {
        Pay(day, 40000, "ACME 1234"),
        Pay(day, 20000, "acme 5678"),
        Pay(day, 25000, "Rent"),
        Pay(day, 10000, "Phone"),
        Pay(day, 3000, "Water"),
        Pay(day, 2000, "Books"),
        Dep(day, 999999),                                  // deposits are no spending
        Pay(D(2026, 11, 30), 50000, "Before the period"),  // outside
        Pay(NoDay, 50000, "Undated"),
    };
    ReportPeriod period{D(2026, 12, 1), D(2026, 12, 31)};
    // The limit of 4 includes the row for the rest: three groups keep their names, and Water and
    // Books, 3000 + 2000, become one row of 5000 with a count of 2.
    Spending s = WhereMoneyWent(entries, period, 4);
    EXPECT_EQ(s.totalCents, 100000);
    ASSERT_EQ(s.groups.size(), 4u);
    EXPECT_EQ(s.groups[0].name, "ACME");
    EXPECT_EQ(s.groups[0].cents, 60000);
    EXPECT_EQ(s.groups[0].count, 2);
    // Shares are in tenths of a percent: 60000 of 100000 is 600, meaning 60.0%.
    EXPECT_EQ(s.groups[0].shareTenths, 600);
    EXPECT_EQ(s.groups[1].name, "Rent");
    EXPECT_EQ(s.groups[2].name, "Phone");
    EXPECT_TRUE(s.groups[3].other);
    EXPECT_EQ(s.groups[3].name, "Other");
    EXPECT_EQ(s.groups[3].cents, 5000);
    EXPECT_EQ(s.groups[3].count, 2);
    EXPECT_EQ(s.groups[3].shareTenths, 50);

    // As many groups as rows: no "Other".
    Spending all = WhereMoneyWent(entries, period, 5);
    ASSERT_EQ(all.groups.size(), 5u);
    EXPECT_FALSE(all.groups[4].other);
    EXPECT_EQ(all.groups[4].name, "Books");
}

TEST(WhereMoneyWent, SharesRoundHalfUpAndEqualSumsSortByName) {
    const int day = D(2026, 12, 10);
    std::vector<ReportEntry> entries = {Pay(day, 1, "b"), Pay(day, 1, "a"), Pay(day, 1, "c")};
    Spending s = WhereMoneyWent(entries, {day, day}, 8);
    ASSERT_EQ(s.groups.size(), 3u);
    EXPECT_EQ(s.groups[0].name, "a");
    EXPECT_EQ(s.groups[2].name, "c");
    // A third is 333.33 tenths of a percent and gives 333, so the three equal shares add up to
    // 999, not 1000.
    EXPECT_EQ(s.groups[0].shareTenths, 333);
    EXPECT_TRUE(WhereMoneyWent({}, {day, day}, 8).groups.empty());
}

TEST(MoneyInAndOut, EveryMonthOfThePeriodAcrossTheYearEnd) {
    std::vector<ReportEntry> entries = {Dep(D(2026, 11, 30), 1),         Dep(D(2026, 12, 1), 500000),
                                        Pay(D(2026, 12, 31), 2000, "x"), Pay(D(2027, 2, 28), 300, "y"),
                                        Dep(D(2027, 2, 28), 700),        Pay(D(2027, 3, 1), 5, "after")};
    auto months = MoneyInAndOut(entries, {D(2026, 12, 1), D(2027, 2, 28)});
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[0].year, 2026);
    EXPECT_EQ(months[0].month, 12);
    EXPECT_EQ(months[0].inCents, 500000);
    EXPECT_EQ(months[0].outCents, 2000);
    EXPECT_EQ(months[1].month, 1);
    // January has no entries but keeps its row. The amounts here are not negative, so a sum of 0
    // means both figures are 0.
    EXPECT_EQ(months[1].inCents + months[1].outCents, 0);
    EXPECT_EQ(months[2].year, 2027);
    EXPECT_EQ(months[2].inCents, 700);
    EXPECT_EQ(months[2].outCents, 300);
}
