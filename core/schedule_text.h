#pragma once
// Schedules and days as the dialogs show them, in the register's date format.
#include <string>

#include "core/schedule.h"

std::string DayDisplay(CalendarDay day, int dateFormat);
// A date typed in the register's format; false when it is none.
bool DayFromText(const std::string& text, int dateFormat, CalendarDay& day);
// "monthly on the 31st", "twice a month on the 1st and the last day", ...
std::string FrequencyText(const Schedule& schedule);
// "Rent: payment 1200.00, monthly on the 1st, next 02/01/27"
std::string ScheduleLine(const Schedule& schedule, int dateFormat);
