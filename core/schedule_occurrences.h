#pragma once
// When scheduled transactions fall: each schedule's occurrences from its
// first date, and the ones still to come between two days.
#include <cstddef>
#include <string>
#include <vector>

#include "core/schedule.h"

// The first occurrence on or after day, whatever the end; {0,0,0} when none
// (past the year 9999).
CalendarDay OccurrenceOnOrAfter(const Schedule& schedule, CalendarDay day);
// The first occurrence after day.
CalendarDay OccurrenceAfter(const Schedule& schedule, CalendarDay day);
// A new or changed schedule's nextDue: its first occurrence on or after
// from (the first date when from is earlier), counting doneCount as kept.
// {0,0,0} when its end comes first.
CalendarDay FirstDueFrom(const Schedule& schedule, CalendarDay from);
// The occurrence at nextDue was entered or skipped: counts it and moves
// nextDue to the one after (no day when the end says it was the last).
void AdvancePastNextDue(Schedule& schedule);
bool HasDay(CalendarDay day);

struct ScheduledOccurrence {
    size_t scheduleIndex;  // into the list given
    CalendarDay date;
    std::string description;
    double payment;
    double deposit;
};

// The occurrences not yet entered or skipped (from each nextDue on) that
// fall from `from` to `to`, both included, in date order (the list's order
// on one day); each schedule's end is kept.
std::vector<ScheduledOccurrence> OccurrencesBetween(const std::vector<Schedule>& schedules, CalendarDay from,
                                                    CalendarDay to);
