/*
 * Lists the scheduled occurrences due by today, checks the choices made for them and applies those
 * choices to a copy of the schedules. Items refer to their schedule by its index in the caller's
 * vector, so the same vector, in the same order, has to be passed to both DueItems and
 * ApplyDueChoices.
 */
#include "core/due_transactions.h"

#include "core/calendar_math.h"
#include "core/schedule_occurrences.h"

namespace {
// Put off on the 10th, a schedule is held back on the 10th and on any earlier day, and is due
// again from the 11th.
bool PutOffUntilAfter(const Schedule& s, CalendarDay today) {
    return HasDay(s.laterOn) && DayNumber(today) <= DayNumber(s.laterOn);
}
}  // namespace

std::vector<DueItem> DueItems(const std::vector<Schedule>& schedules, CalendarDay today) {
    std::vector<DueItem> items;
    std::vector<Schedule> waiting;
    // Occurrences count positions in waiting, not in schedules. With schedule 1 of 0, 1, 2 put
    // off, waiting position 1 maps back to index 2 here.
    std::vector<size_t> indexes;
    for (size_t i = 0; i < schedules.size(); ++i) {
        if (PutOffUntilAfter(schedules[i], today)) continue;
        waiting.push_back(schedules[i]);
        indexes.push_back(i);
    }
    for (const ScheduledOccurrence& o : OccurrencesBetween(waiting, {1, 1, 1}, today)) {
        const Schedule& s = waiting[o.scheduleIndex];
        bool deposit = s.deposit != 0.0;
        items.push_back({indexes[o.scheduleIndex], o.date, o.date, deposit ? s.deposit : s.payment, deposit,
                         s.description, s.number, s.whenDue == ScheduleWhenDue::EnterByItself, DueChoice::Enter});
    }
    return items;
}

std::string DueOrderProblem(const std::vector<DueItem>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].choice != DueChoice::Later) continue;
        // Looks only at items further down the list, which is in date order: Later in January with
        // Enter in February is refused, Enter in January with Later in February is fine.
        for (size_t k = i + 1; k < items.size(); ++k) {
            if (items[k].scheduleIndex == items[i].scheduleIndex && items[k].choice != DueChoice::Later) {
                return "\"" + items[i].description +
                       "\" is due more than once: enter or skip the earlier one first.";
            }
        }
    }
    return {};
}

DueApplied ApplyDueChoices(const std::vector<Schedule>& schedules, const std::vector<DueItem>& items,
                           CalendarDay today) {
    DueApplied applied;
    applied.schedules = schedules;
    for (const DueItem& item : items) {
        if (item.scheduleIndex >= applied.schedules.size()) continue;
        Schedule& s = applied.schedules[item.scheduleIndex];
        if (item.choice == DueChoice::Later) {
            // nextDue stays where it is, so the occurrence comes back, and a later one of the same
            // schedule fails the date test below.
            s.laterOn = today;
            continue;
        }
        // Only the occurrence the schedule stands at moves it on: an item
        // given twice is not entered twice.
        if (!HasDay(s.nextDue) || DayNumber(s.nextDue) != DayNumber(item.scheduledDate)) continue;
        // Skip moves the schedule on as Enter does, but adds no entry. The test above used
        // scheduledDate, so a date changed by the user affects only the entry.
        AdvancePastNextDue(s);
        if (item.choice == DueChoice::Enter) {
            applied.entries.push_back({item.date, item.description, item.isDeposit ? 0.0 : item.amount,
                                       item.isDeposit ? item.amount : 0.0,
                                       item.number == ScheduleNumber::NextCheckNumber});
        }
    }
    return applied;
}
