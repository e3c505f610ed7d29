#pragma once
// Day arithmetic on calendar days: a running day number to compare and step
// by, month lengths and month steps that keep to the month's last day.
#include "core/dates.h"

bool IsLeapYearNumber(int year);
int MonthLength(int year, int month);
bool IsCalendarDay(CalendarDay day);
// Days since 1970-01-01 (negative before); consecutive days differ by one.
int DayNumber(CalendarDay day);
CalendarDay DayFromNumber(int number);
CalendarDay AddDays(CalendarDay day, int days);
// The given day of the month months after (year, month), or that month's
// last day when it is shorter.
CalendarDay DayInMonth(int year, int month, int monthsAfter, int day);
// Today from the program's clock (see SetTodaySource).
CalendarDay TodayOfClock();
