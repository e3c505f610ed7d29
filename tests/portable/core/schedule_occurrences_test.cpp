/*
 * Checks how a schedule's rule becomes dates, from the calendar arithmetic underneath up to the
 * text shown for a schedule. The helpers build a Schedule and set its nextDue with FirstDueFrom,
 * because OccurrencesBetween starts from nextDue and not from the first date. AdvancePastNextDue
 * then moves a schedule on by one occurrence and counts it as done. A rule changed after nextDue
 * was set therefore needs nextDue worked out again, which the helpers do where it matters. An
 * ended schedule has a nextDue that is no day.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar_math.h"
#include "core/schedule_occurrences.h"
#include "core/schedule_text.h"

namespace {

// Gives year first and zero filled, so a failed comparison is easy to read. A date that is no day
// becomes "none" and cannot pass for a real one.
std::string Text(CalendarDay d) {
    if (!HasDay(d)) return "none";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

Schedule Starting(CalendarDay first, ScheduleFrequency frequency) {
    Schedule s;
    s.description = "Rent";
    s.payment = 100.0;
    s.firstDate = first;
    s.frequency = frequency;
    // Comes last because it depends on the first date and the frequency: a last-day schedule
    // starting on January 15th is first due on January 31st.
    s.nextDue = FirstDueFrom(s, first);
    return s;
}

std::vector<std::string> Dates(const std::vector<Schedule>& schedules, CalendarDay from, CalendarDay to) {
    std::vector<std::string> out;
    for (const ScheduledOccurrence& o : OccurrencesBetween(schedules, from, to)) out.push_back(Text(o.date));
    return out;
}

using Dates_ = std::vector<std::string>;

TEST(CalendarMath, DayNumbersRunWithoutGapsOverLeapDaysAndCenturies) {
    // 1900 and 2100 have no 29 February, 2000 has.
    for (CalendarDay start : {CalendarDay{1899, 12, 1}, CalendarDay{1999, 12, 1}, CalendarDay{2099, 12, 1}}) {
        CalendarDay day = start;
        // 500 days from December 1st run through the whole next year and into the spring after it,
        // so each start passes two Februaries.
        for (int i = 0; i < 500; ++i) {
            CalendarDay next = AddDays(day, 1);
            ASSERT_TRUE(IsCalendarDay(next)) << Text(day);
            ASSERT_EQ(DayNumber(next), DayNumber(day) + 1) << Text(day);
            // A step of one in the day number is not enough, as the date could still skip or
            // repeat a day. The next date must be the following day of the same month, or a 1st
            // that comes right after the last day of a month.
            bool sameMonth = next.month == day.month && next.day == day.day + 1;
            bool nextMonth = next.day == 1 && day.day == MonthLength(day.year, day.month);
            ASSERT_TRUE(sameMonth || nextMonth) << Text(day) << " -> " << Text(next);
            day = next;
        }
    }
    EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(Text(DayFromNumber(DayNumber({2000, 2, 29}))), "2000-02-29");
    EXPECT_EQ(MonthLength(1900, 2), 28);
    EXPECT_EQ(MonthLength(2000, 2), 29);
}

// The window opens at the schedule's own first date and closes at "to", with that day included.
// "what" appears in the message when a case fails.
struct RuleCase {
    const char* what;
    Schedule schedule;
    CalendarDay to;
    Dates_ expected;
};

Schedule TwiceAMonth(CalendarDay first, int a, int b) {
    Schedule s = Starting(first, ScheduleFrequency::TwiceAMonth);
    s.firstDay = a;
    s.secondDay = b;
    // Starting worked out nextDue before the two days were known, so it is done again. With a
    // first date of January 10th and days 1 and 15, the first one due is January 15th.
    s.nextDue = FirstDueFrom(s, first);
    return s;
}

// nextDue can stay as Starting set it: the months are counted from the first date, which is itself
// the first occurrence whatever n is.
Schedule EveryMonths(CalendarDay first, int n) {
    Schedule s = Starting(first, ScheduleFrequency::EveryNMonths);
    s.everyMonths = n;
    return s;
}

// Works on its own copy, so the caller's schedule is untouched. It looks for nextDue from the
// first date again, so a schedule that had already moved on is set back to its start and the
// caller must restore its progress.
Schedule Ending(Schedule s, ScheduleEnd end, int count, CalendarDay date) {
    s.end = end;
    s.endCount = count;
    s.endDate = date;
    s.nextDue = FirstDueFrom(s, s.firstDate);
    return s;
}

TEST(ScheduleOccurrences, EachFrequencyOverMonthEndsAndLeapYears) {
    using F = ScheduleFrequency;
    // Monthly dates are taken from the day of the first date, not from the occurrence before:
    // after February 28th comes March 31st, not March 28th. The same holds for leap days, where
    // 2032 returns to February 29th. When two days of a month shrink to the same date, as the 30th
    // and 31st do in February, it is listed once. The last case stops at the end of year 9999,
    // since another week would need a fifth digit.
    const RuleCase cases[] = {
        {"monthly on the 31st keeps to short months and comes back to the 31st",
         Starting({2027, 1, 31}, F::MonthlyOnDay),
         {2027, 5, 31},
         {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30", "2027-05-31"}},
        {"monthly on the 31st in a leap year",
         Starting({2028, 1, 31}, F::MonthlyOnDay),
         {2028, 3, 31},
         {"2028-01-31", "2028-02-29", "2028-03-31"}},
        {"monthly on the 29th",
         Starting({2027, 1, 29}, F::MonthlyOnDay),
         {2027, 3, 31},
         {"2027-01-29", "2027-02-28", "2027-03-29"}},
        {"monthly on the 30th from December over the year end",
         Starting({2026, 12, 30}, F::MonthlyOnDay),
         {2027, 3, 31},
         {"2026-12-30", "2027-01-30", "2027-02-28", "2027-03-30"}},
        {"last day from the middle of a month",
         Starting({2027, 1, 15}, F::MonthlyOnLastDay),
         {2027, 4, 30},
         {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}},
        {"last day over a leap February",
         Starting({2028, 2, 1}, F::MonthlyOnLastDay),
         {2028, 3, 31},
         {"2028-02-29", "2028-03-31"}},
        {"twice a month on the 1st and 15th, first date between them",
         TwiceAMonth({2027, 1, 10}, 1, 15),
         {2027, 3, 1},
         {"2027-01-15", "2027-02-01", "2027-02-15", "2027-03-01"}},
        {"twice a month on the 15th and the last day",
         TwiceAMonth({2027, 2, 1}, 15, LastDayOfMonth),
         {2027, 4, 30},
         {"2027-02-15", "2027-02-28", "2027-03-15", "2027-03-31", "2027-04-15", "2027-04-30"}},
        {"twice a month, days given late first",
         TwiceAMonth({2027, 1, 1}, 20, 5),
         {2027, 2, 28},
         {"2027-01-05", "2027-01-20", "2027-02-05", "2027-02-20"}},
        {"twice a month on the 30th and 31st: February has one day for both",
         TwiceAMonth({2027, 2, 1}, 30, 31),
         {2027, 3, 31},
         {"2027-02-28", "2027-03-30", "2027-03-31"}},
        {"twice a month on the 29th and 30th in a leap February",
         TwiceAMonth({2028, 2, 1}, 29, 30),
         {2028, 2, 29},
         {"2028-02-29"}},
        {"weekly over the year end",
         Starting({2026, 12, 21}, F::Weekly),
         {2027, 1, 11},
         {"2026-12-21", "2026-12-28", "2027-01-04", "2027-01-11"}},
        {"every 2 weeks over a leap day",
         Starting({2028, 2, 15}, F::EveryTwoWeeks),
         {2028, 3, 28},
         {"2028-02-15", "2028-02-29", "2028-03-14", "2028-03-28"}},
        {"every 3 months from the 30th of November",
         EveryMonths({2026, 11, 30}, 3),
         {2027, 11, 30},
         {"2026-11-30", "2027-02-28", "2027-05-30", "2027-08-30", "2027-11-30"}},
        {"every 1 month is monthly",
         EveryMonths({2027, 1, 31}, 1),
         {2027, 3, 31},
         {"2027-01-31", "2027-02-28", "2027-03-31"}},
        {"yearly on 29 February",
         Starting({2028, 2, 29}, F::Yearly),
         {2032, 12, 31},
         {"2028-02-29", "2029-02-28", "2030-02-28", "2031-02-28", "2032-02-29"}},
        {"yearly over 2100, which has no leap day",
         Starting({2096, 2, 29}, F::Yearly),
         {2100, 12, 31},
         {"2096-02-29", "2097-02-28", "2098-02-28", "2099-02-28", "2100-02-28"}},
        {"after 3 times",
         Ending(Starting({2027, 1, 31}, F::MonthlyOnDay), ScheduleEnd::AfterCount, 3, {}),
         {2028, 1, 1},
         {"2027-01-31", "2027-02-28", "2027-03-31"}},
        {"on a date: the end date itself is the last day one may fall on",
         Ending(Starting({2027, 1, 1}, F::Weekly), ScheduleEnd::OnDate, 0, {2027, 1, 22}),
         {2027, 12, 31},
         {"2027-01-01", "2027-01-08", "2027-01-15", "2027-01-22"}},
        {"on a date before the second one",
         Ending(Starting({2027, 1, 31}, F::MonthlyOnDay), ScheduleEnd::OnDate, 0, {2027, 2, 27}),
         {2027, 12, 31},
         {"2027-01-31"}},
        {"the calendar's end",
         Starting({9999, 12, 17}, F::Weekly),
         {9999, 12, 31},
         {"9999-12-17", "9999-12-24", "9999-12-31"}},
    };
    for (const RuleCase& c : cases) {
        EXPECT_EQ(Dates({c.schedule}, c.schedule.firstDate, c.to), c.expected) << c.what;
    }
}

TEST(ScheduleOccurrences, BetweenStartsAtNextDueAndMergesSchedulesInDateOrder) {
    Schedule rent = Starting({2027, 1, 1}, ScheduleFrequency::MonthlyOnDay);
    Schedule pay = TwiceAMonth({2027, 1, 1}, 1, 15);
    pay.description = "Salary";
    pay.payment = 0.0;
    pay.deposit = 900.0;
    // January's rent is entered: only February's is still to come.
    AdvancePastNextDue(rent);
    // Advancing does two things together: the due date moves from January 1st to February 1st, and
    // the count of those done goes up.
    EXPECT_EQ(Text(rent.nextDue), "2027-02-01");
    EXPECT_EQ(rent.doneCount, 1);
    // Rent gives only February 1st; the salary gives January 1st, January 15th and February 1st,
    // so four in all. scheduleIndex is the place in the list passed in, 0 for rent and 1 for the
    // salary, and it settles the order of the two on February 1st.
    auto found = OccurrencesBetween({rent, pay}, {2027, 1, 1}, {2027, 2, 10});
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(Text(found[0].date), "2027-01-01");
    EXPECT_EQ(found[0].description, "Salary");
    EXPECT_EQ(found[0].scheduleIndex, 1u);
    EXPECT_EQ(Text(found[1].date), "2027-01-15");
    // The same day: the list's order.
    EXPECT_EQ(Text(found[2].date), "2027-02-01");
    EXPECT_EQ(found[2].scheduleIndex, 0u);
    EXPECT_EQ(found[2].payment, 100.0);
    EXPECT_EQ(found[3].scheduleIndex, 1u);
    // A window inside the range, and one after a counted end ran out.
    EXPECT_EQ(Dates({pay}, {2027, 3, 2}, {2027, 3, 31}), (Dates_{"2027-03-15"}));
    Schedule twice = Ending(rent, ScheduleEnd::AfterCount, 2, {});
    // Ending has set nextDue back to January 1st, so the state after one entry is put in again by
    // hand. One of the two times is used up, which leaves February 1st alone in a window that
    // spans the year.
    twice.doneCount = 1;
    twice.nextDue = {2027, 2, 1};
    EXPECT_EQ(Dates({twice}, {2027, 1, 1}, {2027, 12, 31}), (Dates_{"2027-02-01"}));
    AdvancePastNextDue(twice);
    // The second and last time is now done, so there is no next date, and a window reaching to
    // 2099 stays empty.
    EXPECT_FALSE(HasDay(twice.nextDue));
    EXPECT_TRUE(OccurrencesBetween({twice}, {2027, 1, 1}, {2099, 1, 1}).empty());
}

TEST(ScheduleOccurrences, FirstDueFromAChangedScheduleAndBadValues) {
    Schedule s = Starting({2027, 1, 31}, ScheduleFrequency::MonthlyOnDay);
    // A date before the start gives the first date, and a date that is itself an occurrence gives
    // that same day. OccurrenceAfter differs on this point: from February 28th it goes on to March
    // 31st, where FirstDueFrom stays on the 28th.
    EXPECT_EQ(Text(FirstDueFrom(s, {2026, 6, 1})), "2027-01-31");
    EXPECT_EQ(Text(FirstDueFrom(s, {2027, 2, 28})), "2027-02-28");
    EXPECT_EQ(Text(FirstDueFrom(s, {2027, 3, 1})), "2027-03-31");
    EXPECT_EQ(Text(OccurrenceAfter(s, {2027, 2, 28})), "2027-03-31");
    // A first date that is no day has no occurrences (a damaged file is caught before this).
    s.firstDate = {2027, 2, 30};
    EXPECT_FALSE(HasDay(OccurrenceOnOrAfter(s, {2027, 1, 1})));
}

TEST(ScheduleProblems, RefusesWhatCannotBeEnteredOrRepeated) {
    Schedule good = Starting({2027, 1, 31}, ScheduleFrequency::MonthlyOnDay);
    EXPECT_EQ(ScheduleProblem(good), "");
    // Each change spoils one thing in a copy of a schedule that has just been accepted, so a
    // refusal can come only from that change. The deposit of 1.0, for example, is wrong only
    // because the payment of 100 is still there.
    struct Case {
        const char* what;
        void (*change)(Schedule&);
    };
    const Case cases[] = {
        {"no description", [](Schedule& s) { s.description.clear(); }},
        {"89 characters", [](Schedule& s) { s.description.assign(89, 'x'); }},
        {"both amounts", [](Schedule& s) { s.deposit = 1.0; }},
        {"over the limit", [](Schedule& s) { s.payment = 1000000.0; }},
        {"below zero", [](Schedule& s) { s.payment = -1.0; }},
        {"1979",
         [](Schedule& s) {
             s.firstDate = {1979, 12, 31};
         }},
        {"31 April",
         [](Schedule& s) {
             s.firstDate = {2027, 4, 31};
         }},
        {"the same two days",
         [](Schedule& s) {
             s.frequency = ScheduleFrequency::TwiceAMonth;
             s.firstDay = s.secondDay = 15;
         }},
        {"day 32",
         [](Schedule& s) {
             s.frequency = ScheduleFrequency::TwiceAMonth;
             s.secondDay = 32;
         }},
        {"every 0 months",
         [](Schedule& s) {
             s.frequency = ScheduleFrequency::EveryNMonths;
             s.everyMonths = 0;
         }},
        {"after 0 times",
         [](Schedule& s) {
             s.end = ScheduleEnd::AfterCount;
             s.endCount = 0;
         }},
        {"ends before it starts",
         [](Schedule& s) {
             s.end = ScheduleEnd::OnDate;
             s.endDate = {2027, 1, 30};
         }},
        {"an unknown frequency", [](Schedule& s) { s.frequency = static_cast<ScheduleFrequency>(7); }},
        {"a next due date that is no day",
         [](Schedule& s) {
             s.nextDue = {2027, 2, 29};
         }},
    };
    for (const Case& c : cases) {
        Schedule s = good;
        c.change(s);
        // An empty text means no problem. Only the refusal is checked here, not its wording.
        EXPECT_NE(ScheduleProblem(s), "") << c.what;
    }
}

}  // namespace

namespace {

TEST(ScheduleText, LinesAndDatesInTheRegistersFormat) {
    Schedule s = Starting({2027, 1, 31}, ScheduleFrequency::MonthlyOnDay);
    EXPECT_EQ(ScheduleLine(s, 0), "Rent: payment 100.00, monthly on the 31st, next 01/31/27");
    EXPECT_EQ(ScheduleLine(s, 1), "Rent: payment 100.00, monthly on the 31st, next 31/01/27");
    s.frequency = ScheduleFrequency::TwiceAMonth;
    // The days are given late first and must be shown in order, with 31 read as the last day and
    // not as "the 31st".
    s.firstDay = 31;
    s.secondDay = 2;
    s.payment = 0.0;
    s.deposit = 900.0;
    s.whenDue = ScheduleWhenDue::EnterByItself;
    // All zeros is no day, and the line then says "ended" in place of a next date.
    s.nextDue = {0, 0, 0};
    EXPECT_EQ(ScheduleLine(s, 0),
              "Rent: deposit 900.00, twice a month on the 2nd and the last day, ended, enters by itself");
    s.frequency = ScheduleFrequency::EveryNMonths;
    s.everyMonths = 3;
    // 13 takes "th" although it ends in 3, unlike a 3rd or a 23rd.
    s.firstDate = {2027, 1, 13};
    EXPECT_EQ(FrequencyText(s), "every 3 months on the 13th");
    s.frequency = ScheduleFrequency::Yearly;
    s.firstDate = {2028, 2, 29};
    EXPECT_EQ(FrequencyText(s), "yearly on 29 February");
    // DayFromText reports success in its result and puts the date in its last argument. The format
    // number decides the order: 0 has the month first, 1 the day, and 2, used for display below,
    // the year.
    CalendarDay day{};
    EXPECT_TRUE(DayFromText("2/29/28", 0, day));
    EXPECT_EQ(Text(day), "2028-02-29");
    EXPECT_FALSE(DayFromText("2/29/27", 0, day));
    EXPECT_TRUE(DayFromText("29/02/28", 1, day));
    EXPECT_EQ(DayDisplay({2028, 2, 29}, 2), "28/02/29");
}

}  // namespace
