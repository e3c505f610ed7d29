/*
 * Turns schedules into the dated, signed amounts that a balance forecast adds up. Occurrences that
 * were due before the asked range are not lost but moved to its first day. Each test builds its
 * schedules with Monthly, which sets nextDue, the date ScheduledFutureBetween goes on from.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/report_period.h"
#include "core/schedule_occurrences.h"
#include "core/scheduled_future.h"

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

TEST(ScheduledFuture, OccurrencesAheadWithOverdueOnesOnTheFirstDay) {
    const int today = DayNumber(2027, 3, 15);
    // Rent waits since February (never entered); salary starts in April.
    std::vector<Schedule> schedules = {Monthly("Rent", {2027, 2, 1}, 700.0, 0.0),
                                       Monthly("Salary", {2027, 4, 1}, 0.0, 1234.56)};
    // The range opens on the day after today, the 16th. Rent due on February 1st and March 1st
    // lands there as two separate entries, not one of 1400.00. Payments come out negative and
    // deposits positive, in cents: 1234.56 gives 123456.
    std::vector<FutureEntry> future = ScheduledFutureBetween(schedules, today + 1, DayNumber(2027, 4, 30));
    struct Expected {
        int day;
        long long cents;
        const char* description;
    };
    const Expected expected[] = {
        {today + 1, -70000, "Rent"},             // February's, overdue
        {today + 1, -70000, "Rent"},             // March's, overdue
        {DayNumber(2027, 4, 1), -70000, "Rent"},  // April's
        {DayNumber(2027, 4, 1), 123456, "Salary"},
    };
    ASSERT_EQ(future.size(), std::size(expected));
    for (size_t i = 0; i < future.size(); ++i) {
        EXPECT_EQ(future[i].day, expected[i].day) << i;
        EXPECT_EQ(future[i].cents, expected[i].cents) << i;
        EXPECT_EQ(future[i].description, expected[i].description) << i;
    }
}

TEST(ScheduledFuture, NothingWithoutSchedulesOrDaysOrWhatIsLeft) {
    EXPECT_TRUE(ScheduledFutureBetween({}, 10, 20).empty());
    std::vector<Schedule> rent = {Monthly("Rent", {2027, 2, 1}, 700.0, 0.0)};
    // The range ends before it begins, so even the overdue rent has no first day to move to.
    EXPECT_TRUE(ScheduledFutureBetween(rent, DayNumber(2027, 3, 2), DayNumber(2027, 3, 1)).empty());
    rent[0].nextDue = {0, 0, 0};  // its end has come
    EXPECT_TRUE(ScheduledFutureBetween(rent, DayNumber(2027, 3, 2), DayNumber(2027, 6, 1)).empty());
}

}  // namespace
