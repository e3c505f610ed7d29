/*
 * Works out the dates a schedule falls on and moves a schedule along them. The occurrence
 * functions ignore the schedule's end and count from its first date; EndAllows then applies the
 * end, given how many occurrences came before. NoDay, with year 0, means there is none, and it
 * passes through these functions as an ordinary result that ends their loops.
 */
#include "core/schedule_occurrences.h"

#include <algorithm>

#include "core/calendar_math.h"

namespace {

constexpr CalendarDay NoDay{0, 0, 0};

// Numbers months in one row, so a difference spans years: November 2026 is 24322 and February 2027
// is 24325, 3 months apart.
int MonthIndex(CalendarDay day) { return day.year * 12 + (day.month - 1); }

bool InRange(CalendarDay day) { return day.year >= 1 && day.year <= 9999; }

// The first day of the sequence first + k * step (k >= 0) on or after start.
CalendarDay StepOnOrAfter(CalendarDay first, int step, CalendarDay start) {
    // Rounds up to whole steps: with a gap of 10 days and a step of 7, (10 + 6) / 7 gives 2 steps,
    // 14 days after first.
    int gap = DayNumber(start) - DayNumber(first);
    int steps = (gap + step - 1) / step;
    return AddDays(first, steps * step);
}

// The first of the days `day` of every `every`-th month from first's month,
// on or after start (start is never before first).
CalendarDay MonthsOnOrAfter(CalendarDay first, int day, int every, CalendarDay start) {
    int gap = MonthIndex(start) - MonthIndex(first);
    // Rounds the gap up to a multiple of every: 4 months at every 3 gives 6. Counting from first's
    // month, not from the previous occurrence, keeps a 31st from turning into a 28th for good
    // after February.
    int months = (gap + every - 1) / every * every;
    CalendarDay candidate = DayInMonth(first.year, first.month, months, day);
    // The right month can still hold a day before start: monthly on the 10th from 20 March finds
    // 10 March first, so it moves on to 10 April.
    if (DayNumber(candidate) < DayNumber(start) || DayNumber(candidate) < DayNumber(first)) {
        candidate = DayInMonth(first.year, first.month, months + every, day);
    }
    return candidate;
}

// Tries the two days of start's month, then those of the next. With days 1 and 15 and a start of
// 20 March, both March days are too early and 1 April is returned. The two days may be given in
// either order.
CalendarDay TwiceAMonthOnOrAfter(const Schedule& s, CalendarDay start) {
    int early = std::min(s.firstDay, s.secondDay);
    int late = std::max(s.firstDay, s.secondDay);
    for (int months = 0; months < 2; ++months) {
        for (int day : {early, late}) {
            CalendarDay candidate = DayInMonth(start.year, start.month, months, day);
            if (DayNumber(candidate) >= DayNumber(start)) return candidate;
        }
    }
    return NoDay;  // not reached: next month's early day is after start
}

// doneBefore counts the occurrences ahead of day, so an endCount of 3 lets through 0, 1 and 2. The
// end date itself is still allowed.
bool EndAllows(const Schedule& s, CalendarDay day, int doneBefore) {
    if (!HasDay(day)) return false;
    if (s.end == ScheduleEnd::AfterCount && doneBefore >= s.endCount) return false;
    if (s.end == ScheduleEnd::OnDate && DayNumber(day) > DayNumber(s.endDate)) return false;
    return true;
}

}  // namespace

bool HasDay(CalendarDay day) { return day.year != 0; }

CalendarDay OccurrenceOnOrAfter(const Schedule& s, CalendarDay day) {
    if (!IsCalendarDay(s.firstDate) || !InRange(day)) return NoDay;
    // Moving start up to the first date keeps the gaps in the helpers from being negative, which
    // their rounding up relies on.
    CalendarDay start = DayNumber(day) < DayNumber(s.firstDate) ? s.firstDate : day;
    CalendarDay result = NoDay;
    switch (s.frequency) {
    case ScheduleFrequency::Weekly: result = StepOnOrAfter(s.firstDate, 7, start); break;
    case ScheduleFrequency::EveryTwoWeeks: result = StepOnOrAfter(s.firstDate, 14, start); break;
    case ScheduleFrequency::TwiceAMonth: result = TwiceAMonthOnOrAfter(s, start); break;
    case ScheduleFrequency::MonthlyOnDay: result = MonthsOnOrAfter(s.firstDate, s.firstDate.day, 1, start); break;
    case ScheduleFrequency::MonthlyOnLastDay:
        result = MonthsOnOrAfter(s.firstDate, LastDayOfMonth, 1, start);
        break;
    case ScheduleFrequency::EveryNMonths:
        // At least 1, because the helper divides by it.
        result = MonthsOnOrAfter(s.firstDate, s.firstDate.day, std::max(1, s.everyMonths), start);
        break;
    case ScheduleFrequency::Yearly: result = MonthsOnOrAfter(s.firstDate, s.firstDate.day, 12, start); break;
    }
    return InRange(result) ? result : NoDay;
}

CalendarDay OccurrenceAfter(const Schedule& s, CalendarDay day) {
    // Tested before and after adding the day, so the day after 31 December 9999 gives NoDay.
    if (!InRange(day)) return NoDay;
    CalendarDay next = AddDays(day, 1);
    return InRange(next) ? OccurrenceOnOrAfter(s, next) : NoDay;
}

CalendarDay FirstDueFrom(const Schedule& s, CalendarDay from) {
    CalendarDay day = OccurrenceOnOrAfter(s, from);
    return EndAllows(s, day, s.doneCount) ? day : NoDay;
}

void AdvancePastNextDue(Schedule& s) {
    if (!HasDay(s.nextDue)) return;
    // Counted before the end is tested: with endCount 3 and doneCount 2, the count becomes 3 and
    // no next date is left.
    ++s.doneCount;
    CalendarDay next = OccurrenceAfter(s, s.nextDue);
    s.nextDue = EndAllows(s, next, s.doneCount) ? next : NoDay;
}

std::vector<ScheduledOccurrence> OccurrencesBetween(const std::vector<Schedule>& schedules, CalendarDay from,
                                                    CalendarDay to) {
    std::vector<ScheduledOccurrence> found;
    int fromNumber = DayNumber(from);
    int toNumber = DayNumber(to);
    for (size_t i = 0; i < schedules.size(); ++i) {
        const Schedule& s = schedules[i];
        CalendarDay day = s.nextDue;
        int done = s.doneCount;
        // Without a count to keep, go straight to the first one that matters.
        if (HasDay(day) && s.end != ScheduleEnd::AfterCount && DayNumber(day) < fromNumber) {
            day = OccurrenceOnOrAfter(s, from);
        }
        // A schedule ending by count is walked from nextDue even before from, since those earlier
        // occurrences use up the count although they are not listed.
        while (EndAllows(s, day, done) && DayNumber(day) <= toNumber) {
            if (DayNumber(day) >= fromNumber) found.push_back({i, day, s.description, s.payment, s.deposit});
            ++done;
            day = OccurrenceAfter(s, day);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const ScheduledOccurrence& a, const ScheduledOccurrence& b) {
        return DayNumber(a.date) < DayNumber(b.date);
    });
    return found;
}
