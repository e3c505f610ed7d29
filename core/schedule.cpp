/*
 * Checks a schedule field by field and returns the message for the first problem, or an empty
 * string when there is none. The order decides which message appears when several fields are
 * wrong, and later checks lean on earlier ones: the end date is compared with the first date only
 * after both have passed as dates. The schedule itself is not changed.
 */
#include "core/schedule.h"

#include "core/calendar_math.h"
#include "core/money.h"

namespace {

// All zeros means the day is not set. A partly filled day counts as set, so it must then pass as a
// real date.
bool HasDayValue(CalendarDay day) { return day.year != 0 || day.month != 0 || day.day != 0; }

bool RegisterDay(CalendarDay day) { return IsCalendarDay(day) && day.year >= 1980; }

// A NaN fails both comparisons and is refused too.
bool AmountFits(double amount) { return amount >= 0.0 && amount <= EntryLimit; }

}  // namespace

std::string ScheduleProblem(const Schedule& s) {
    if (s.description.empty()) return "Type a description for the scheduled transaction.";
    if (s.description.size() > 88) return "The description is longer than 88 characters.";
    if (!AmountFits(s.payment) || !AmountFits(s.deposit)) {
        return "An amount must be from 0.00 to " + FormatAmount(EntryLimit) + ".";
    }
    // Both amounts may be zero; only two non-zero ones are refused.
    if (s.payment != 0.0 && s.deposit != 0.0)
        return "A scheduled transaction is a payment or a deposit, not both.";
    if (!RegisterDay(s.firstDate)) return "The first date is not a date from 1980 to 9999.";
    switch (s.frequency) {
    // These frequencies have no numbers of their own to check here.
    case ScheduleFrequency::Weekly:
    case ScheduleFrequency::EveryTwoWeeks:
    case ScheduleFrequency::MonthlyOnDay:
    case ScheduleFrequency::MonthlyOnLastDay:
    case ScheduleFrequency::Yearly: break;
    case ScheduleFrequency::TwiceAMonth:
        if (s.firstDay < 1 || s.firstDay > 31 || s.secondDay < 1 || s.secondDay > 31) {
            return "The days of the month must be from 1 to 31.";
        }
        // The two days may come in either order, so 15 and 1 pass.
        if (s.firstDay == s.secondDay) return "Twice a month needs two different days.";
        break;
    case ScheduleFrequency::EveryNMonths:
        if (s.everyMonths < 1 || s.everyMonths > MaxEveryMonths) {
            return "Every N months: N must be from 1 to " + std::to_string(MaxEveryMonths) + ".";
        }
        break;
    // Reached by a value that matches none of the cases above.
    default: return "The frequency is not one Tillory knows.";
    }
    switch (s.end) {
    case ScheduleEnd::Never: break;
    case ScheduleEnd::AfterCount:
        // Checked for this kind of end only, so a count left in a schedule that never ends does no
        // harm.
        if (s.endCount < 1 || s.endCount > MaxEndCount) {
            return "The number of times must be from 1 to " + std::to_string(MaxEndCount) + ".";
        }
        break;
    case ScheduleEnd::OnDate:
        if (!RegisterDay(s.endDate)) return "The end date is not a date from 1980 to 9999.";
        // An end on the first date itself passes.
        if (DayNumber(s.endDate) < DayNumber(s.firstDate)) return "The end date is before the first date.";
        break;
    default: return "The end is not one Tillory knows.";
    }
    if (s.whenDue != ScheduleWhenDue::RemindMe && s.whenDue != ScheduleWhenDue::EnterByItself) {
        return "What happens when it is due is not one Tillory knows.";
    }
    if (s.number != ScheduleNumber::None && s.number != ScheduleNumber::NextCheckNumber) {
        return "The number is not one Tillory knows.";
    }
    // May be unset; when set it must be a real date, but the 1980 limit is not applied to it.
    if (HasDayValue(s.nextDue) && !IsCalendarDay(s.nextDue)) return "The next due date is not a date.";
    if (s.doneCount < 0) return "The count of occurrences done is below zero.";
    if (HasDayValue(s.laterOn) && !IsCalendarDay(s.laterOn)) return "The day of Later is not a date.";
    return {};
}
