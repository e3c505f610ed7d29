/*
 * Puts schedules and days into words, and reads typed dates back into days. Dates pass through
 * DateValue in both directions, so display and reading follow the same format number. ScheduleLine
 * builds its sentence from the other functions here and takes a missing next due date as the sign
 * that the schedule has ended.
 */
#include "core/schedule_text.h"

#include <algorithm>
#include <cstdio>

#include "core/money.h"
#include "core/schedule_occurrences.h"

namespace {
// In twice a month, 31 is how the last day is chosen.
std::string Ordinal(int day, bool lastDay = false) {
    // Monthly on a fixed day leaves lastDay false, so its 31 reads "the 31st".
    if (lastDay && day >= LastDayOfMonth) return "the last day";
    const char* suffix = "th";
    // 11, 12 and 13 keep "th", while 21, 22 and 23 follow their last digit.
    if (day % 10 == 1 && day != 11) suffix = "st";
    if (day % 10 == 2 && day != 12) suffix = "nd";
    if (day % 10 == 3 && day != 13) suffix = "rd";
    return "the " + std::to_string(day) + suffix;
}

const char* const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
}  // namespace

std::string DayDisplay(CalendarDay day, int dateFormat) {
    if (!HasDay(day)) return {};
    char key[16];
    // The remainders hold the parts to 4, 2 and 2 digits, the eight-digit key that KeyToDisplay is
    // given.
    std::snprintf(key, sizeof key, "%04d%02d%02d", day.year % 10000, day.month % 100, day.day % 100);
    DateValue date;
    date.SetFormat(dateFormat);
    return date.KeyToDisplay(key);
}

bool DayFromText(const std::string& text, int dateFormat, CalendarDay& day) {
    DateValue date;
    date.SetFormat(dateFormat);
    if (!date.ParseDate(text.c_str())) return false;
    // Written only after a successful parse, so on failure the caller's day is unchanged.
    day = {date.year, date.month, date.day};
    return true;
}

std::string FrequencyText(const Schedule& s) {
    switch (s.frequency) {
    case ScheduleFrequency::Weekly: return "weekly";
    case ScheduleFrequency::EveryTwoWeeks: return "every 2 weeks";
    case ScheduleFrequency::TwiceAMonth:
        return "twice a month on " + Ordinal(std::min(s.firstDay, s.secondDay), true) + " and " +
               Ordinal(std::max(s.firstDay, s.secondDay), true);
    case ScheduleFrequency::MonthlyOnDay: return "monthly on " + Ordinal(s.firstDate.day);
    case ScheduleFrequency::MonthlyOnLastDay: return "monthly on the last day";
    case ScheduleFrequency::EveryNMonths:
        return "every " + std::to_string(s.everyMonths) + " months on " + Ordinal(s.firstDate.day);
    case ScheduleFrequency::Yearly:
        // Month 1 gives index 0 and month 12 gives 23 % 12 = 11. The remainder also keeps a month
        // of 0 inside the table.
        return "yearly on " + std::to_string(s.firstDate.day) + " " + MonthNames[(s.firstDate.month + 11) % 12];
    }
    return {};
}

std::string ScheduleLine(const Schedule& s, int dateFormat) {
    std::string line =
        s.description + ": " +
        (s.deposit != 0.0 ? "deposit " + FormatAmount(s.deposit) : "payment " + FormatAmount(s.payment));
    line += ", " + FrequencyText(s);
    if (HasDay(s.nextDue)) line += ", next " + DayDisplay(s.nextDue, dateFormat);
    else line += ", ended";
    if (s.whenDue == ScheduleWhenDue::EnterByItself) line += ", enters by itself";
    return line;
}
