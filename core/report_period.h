#pragma once
// The periods a report covers, as day numbers: whole days counted from
// 1970-01-01, so spans and steps between dates are plain arithmetic.
#include "core/dates.h"

constexpr int NoDay = -2147483647 - 1;  // an undated transaction

int DayNumber(int year, int month, int day);
CalendarDay CalendarDayOf(int dayNumber);
int DaysInMonthOf(int year, int month);
// The day of a stored yyyymmdd key; NoDay for anything else.
int DayNumberOfKey(const char* key);

enum class ReportPeriodKind { ThisMonth, LastMonth, ThisYear, Last12Months, Range };
constexpr int ReportPeriodKindCount = 5;
// "This month", "Last month", ... as the period chooser lists them.
const char* ReportPeriodName(ReportPeriodKind kind);

struct ReportPeriod {
    int first = 0;  // inclusive
    int last = 0;   // inclusive
};

// This month and this year run to their last day (the days after today are
// the forecast's); last 12 months are this month and the eleven before it,
// to today.  A range given backwards is turned round.
ReportPeriod ResolvePeriod(ReportPeriodKind kind, int today, int rangeFirst = 0, int rangeLast = 0);
