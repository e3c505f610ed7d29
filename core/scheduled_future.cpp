/*
 * Lists what the schedules will add to or take from the balance up to a last day. It finds the
 * earliest due date of all schedules, collects the occurrences from there, and moves overdue ones
 * up to the first day, so that none waiting to be entered is lost from the forecast.
 */
#include "core/scheduled_future.h"

#include <algorithm>

#include "core/report_period.h"
#include "core/schedule_occurrences.h"

std::vector<FutureEntry> ScheduledFutureBetween(const std::vector<Schedule>& schedules, int firstDay, int lastDay) {
    std::vector<FutureEntry> future;
    if (lastDay < firstDay) return future;
    // From far enough back to take in every occurrence still waiting to be entered.
    CalendarDay earliest{0, 0, 0};
    for (const Schedule& s : schedules)
        if (HasDay(s.nextDue) && (!HasDay(earliest) || DayNumber(s.nextDue.year, s.nextDue.month, s.nextDue.day) <
                                                           DayNumber(earliest.year, earliest.month, earliest.day)))
            earliest = s.nextDue;
    if (!HasDay(earliest)) return future;
    for (const ScheduledOccurrence& o : OccurrencesBetween(schedules, earliest, CalendarDayOf(lastDay))) {
        FutureEntry entry;
        entry.day = std::max(firstDay, DayNumber(o.date.year, o.date.month, o.date.day));
        // Signed by its effect on the balance: a payment of 12.00 with no deposit gives -1200.
        entry.cents = CentsOf(o.deposit) - CentsOf(o.payment);
        entry.description = o.description;
        future.push_back(entry);
    }
    std::stable_sort(future.begin(), future.end(),
                     [](const FutureEntry& a, const FutureEntry& b) { return a.day < b.day; });
    return future;
}
