/*
 * Checks the balance forecast, which adds dated register amounts and scheduled payments and
 * deposits from the opening up to a number of days after today. ForecastBalance also finds the
 * first day the balance falls below a given limit and what caused it, and the text functions turn
 * that result into the line and the warning. The last test takes its rows from a register list and
 * compares that route with ForecastOfRegister, which reads the list directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/forecast.h"
#include "portable/core/register_test_support.h"
#include "core/schedule_occurrences.h"

namespace {

Schedule Monthly(const char* description, CalendarDay first, double payment, double deposit) {
    Schedule s;
    s.description = description;
    s.payment = payment;
    s.deposit = deposit;
    s.firstDate = first;
    s.frequency = ScheduleFrequency::MonthlyOnDay;
    s.nextDue = FirstDueFrom(s, first);
    return s;
}

const CalendarDay Today{2027, 1, 10};

// Payments are negative here, unlike in a Schedule, where payment and deposit are separate
// positive amounts. The running balance is 1000, 800, 750 and, from 1 March, -9249.
std::vector<LedgerAmount> Ledger() {
    return {{{2026, 12, 1}, 1000.0, "Opening"},
            {{2027, 1, 10}, -200.0, "Groceries"},  // today counts
            {{2027, 1, 20}, -50.0, "Dentist"},     // typed ahead of its day
            {{2027, 3, 1}, -9999.0, "Far ahead"}};
}

TEST(Forecast, AddsTheRegisterAndTheScheduledOnesUpToTheDay) {
    std::vector<Schedule> schedules = {Monthly("Rent", {2027, 1, 25}, 700.0, 0.0),
                                       Monthly("Salary", {2027, 2, 1}, 0.0, 900.0)};
    // Thirty days after 10 January is 9 February, so one rent and one salary fall inside and the
    // row of 1 March stays out.
    Forecast f = ForecastBalance(Ledger(), schedules, Today, 30, 0.0);
    EXPECT_EQ(f.until.month, 2);
    EXPECT_EQ(f.until.day, 9);
    EXPECT_DOUBLE_EQ(f.balance, 1000.0 - 200.0 - 50.0 - 700.0 + 900.0);
    // 750 - 700 = 50: never below zero, but below 100 on the 25th by the rent.
    EXPECT_FALSE(f.goesBelow);
    // Only the limit differs from the forecast above. The balance goes 800, 750, then 50 on the
    // 25th, and the salary of 1 February lifting it to 950 does not take the warning back.
    Forecast low = ForecastBalance(Ledger(), schedules, Today, 30, 100.0);
    ASSERT_TRUE(low.goesBelow);
    EXPECT_FALSE(low.belowToday);
    EXPECT_EQ(low.belowOn.day, 25);
    EXPECT_EQ(low.belowBy, "Rent");
    EXPECT_DOUBLE_EQ(low.belowBalance, 50.0);
    // The last argument picks the order of the date: 0 puts the month first, 2 the year.
    EXPECT_EQ(ForecastLineText(f, 0), "Forecast 02/09/27: 950.00");
    EXPECT_EQ(ForecastLineText(f, 2), "Forecast 27/02/09: 950.00");
    EXPECT_EQ(ForecastWarningText(low, 100.0, 0), "Below 100.00 on 01/25/27 after \"Rent\": 50.00.");
    EXPECT_EQ(ForecastWarningText(f, 0.0, 0), "");
    // 90 days reach the far one and the rents and salaries of three months.
    Forecast far = ForecastBalance(Ledger(), schedules, Today, 90, 0.0);
    // The 90 days end on 10 April: rents on the 25th of January, February and March, salaries on
    // the 1st of February, March and April.
    EXPECT_DOUBLE_EQ(far.balance, 750.0 - 9999.0 - 3 * 700.0 + 3 * 900.0);
    ASSERT_TRUE(far.goesBelow);  // on 1 March the register's own before that day's salary
    EXPECT_EQ(far.belowBy, "Far ahead");
    // 750 - 700 + 900 - 700 leaves 250 before 1 March, and 250 - 9999 is -9749. Had that day's
    // salary been added first, the figure would be -8849.
    EXPECT_EQ(ForecastWarningText(far, 0.0, 0), "Below zero on 03/01/27 after \"Far ahead\": -9749.00.");
}

TEST(Forecast, OverdueOnesCountTodayAndABalanceAlreadyBelowIsSaidAsSuch) {
    // Rent of 1 January was not entered: it still comes off, today.
    std::vector<Schedule> schedules = {Monthly("Rent", {2027, 1, 1}, 900.0, 0.0)};
    Forecast f = ForecastBalance(Ledger(), schedules, Today, 10, 0.0);
    ASSERT_TRUE(f.goesBelow);
    EXPECT_EQ(f.belowOn.day, 10);
    EXPECT_EQ(f.belowBy, "Rent");
    // Ten days reach 20 January, so the dentist counts but the rent of 1 February does not.
    EXPECT_DOUBLE_EQ(f.balance, 800.0 - 900.0 - 50.0);
    std::vector<LedgerAmount> overdrawn = {{{2027, 1, 9}, -5.0, "Fee"}, {{2027, 1, 11}, -5.0, "Fee"}};
    Forecast below = ForecastBalance(overdrawn, {}, Today, 30, 0.0);
    EXPECT_TRUE(below.belowToday);
    EXPECT_EQ(ForecastWarningText(below, 0.0, 0), "The balance is below zero today: -5.00.");
    EXPECT_DOUBLE_EQ(below.balance, -10.0);
    // Cents add up as shown: thirty 0.10 payments are 3.00 exactly.
    std::vector<LedgerAmount> dimes(30, LedgerAmount{{2027, 1, 1}, 0.1, "Dime"});
    EXPECT_EQ(ForecastLineText(ForecastBalance(dimes, {}, Today, 30, 0.0), 0), "Forecast 02/09/27: 3.00");
}

}  // namespace

namespace {

TEST(Forecast, TakesTheRegisterAsItsBalancesCountIt) {
    Register reg;
    Append(reg, "01/01/27", "", "Opening", 0.0, 100.0, true);
    Append(reg, "01/05/27", "", "Stored between cents", 10.125);  // counts as 10.13
    Append(reg, "", "", "Undated");                               // not in the forecast
    Append(reg, "02/01/27", "", "Ahead", 95.0);
    std::vector<LedgerAmount> rows = LedgerAmountsOf(reg.head);
    // Four records give three rows, since the undated one is left out.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].date.day, 5);
    EXPECT_DOUBLE_EQ(rows[1].amount, -10.13);
    EXPECT_STREQ(rows[2].description, "Ahead");
    Forecast f = ForecastBalance(rows, {}, Today, 30, 0.0);
    // 100.00 - 10.13 - 95.00 is -5.13: the payment is rounded to cents before it is added.
    EXPECT_EQ(ForecastLineText(f, 0), "Forecast 02/09/27: -5.13");
    // Straight from the list, the same.
    std::vector<Schedule> rent = {Monthly("Rent", {2027, 1, 31}, 50.0, 0.0)};
    // The ends are chosen around the changes: 21 days reach the rent on 31 January and 22 the
    // payment of 1 February, while 0 and 5 stop before both.
    for (int days : {0, 5, 21, 22, 30}) {
        Forecast copied = ForecastBalance(rows, rent, Today, days, 0.0);
        Forecast direct = ForecastOfRegister(reg.head, rent, Today, days, 0.0);
        // Compared exactly, not with EXPECT_DOUBLE_EQ, so both routes have to arrive at the same
        // double.
        EXPECT_EQ(direct.balance, copied.balance) << days;
        EXPECT_EQ(direct.belowBy, copied.belowBy) << days;
        EXPECT_EQ(direct.belowOn.day, copied.belowOn.day) << days;
    }
    EXPECT_EQ(ForecastWarningText(f, 0.0, 0), "Below zero on 02/01/27 after \"Ahead\": -5.13.");
}

}  // namespace
