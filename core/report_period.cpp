/*
 * Converts between calendar dates and day numbers, reads stored date keys and works out the first
 * and last day of a report period. ResolvePeriod takes today apart with CalendarDayOf, chooses the
 * months and goes back through DayNumber, with DaysInMonthOf giving the end of a month. No state
 * is kept between calls.
 */
#include "core/report_period.h"

#include <utility>

// Civil-calendar conversion with 400-year eras, exact for every Gregorian date.
int DayNumber(int year, int month, int day) {
    // Years run from March here, which puts the leap day at the very end; January and February
    // belong to the year before.
    const int y = year - (month <= 2);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The subtraction makes 1970-01-01 day 0: era 4 gives 584388, the day of the era is 135080,
    // and together they are 719468.
    return era * 146097 + dayOfEra - 719468;
}

CalendarDay CalendarDayOf(int dayNumber) {
    const int z = dayNumber + 719468;
    // Integer division rounds toward zero, so negative values are shifted first to land in the era
    // below.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = z - era * 146097;
    // Leap days are taken out before dividing by 365; without that the last day of an era, 146096,
    // would fall in year 400 instead of 399.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

int DaysInMonthOf(int year, int month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0)) return 29;
    return days[(month - 1) % 12];
}

int DayNumberOfKey(const char* key) {
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        // The end of a short key is no digit either, so nothing after it is read.
        if (key[i] < '0' || key[i] > '9') return NoDay;
        digits[i] = key[i] - '0';
    }
    const int year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const int month = digits[4] * 10 + digits[5];
    const int day = digits[6] * 10 + digits[7];
    // Checked against the month's real length: 20230229 gives NoDay.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonthOf(year, month)) return NoDay;
    return DayNumber(year, month, day);
}

const char* ReportPeriodName(ReportPeriodKind kind) {
    switch (kind) {
    case ReportPeriodKind::ThisMonth: return "This month";
    case ReportPeriodKind::LastMonth: return "Last month";
    case ReportPeriodKind::ThisYear: return "This year";
    case ReportPeriodKind::Last12Months: return "Last 12 months";
    case ReportPeriodKind::Range: return "Range";
    }
    return "";
}

ReportPeriod ResolvePeriod(ReportPeriodKind kind, int today, int rangeFirst, int rangeLast) {
    const CalendarDay t = CalendarDayOf(today);
    switch (kind) {
    case ReportPeriodKind::ThisMonth:
        return {DayNumber(t.year, t.month, 1), DayNumber(t.year, t.month, DaysInMonthOf(t.year, t.month))};
    case ReportPeriodKind::LastMonth: {
        const int year = t.month == 1 ? t.year - 1 : t.year;
        const int month = t.month == 1 ? 12 : t.month - 1;
        return {DayNumber(year, month, 1), DayNumber(year, month, DaysInMonthOf(year, month))};
    }
    case ReportPeriodKind::ThisYear: return {DayNumber(t.year, 1, 1), DayNumber(t.year, 12, 31)};
    case ReportPeriodKind::Last12Months: {
        // For March 2024 this is 24290 - 11 = 24279, which splits back into April 2023.
        int months = t.year * 12 + (t.month - 1) - 11;
        return {DayNumber(months / 12, months % 12 + 1, 1), today};
    }
    case ReportPeriodKind::Range:
        if (rangeFirst > rangeLast) std::swap(rangeFirst, rangeLast);
        return {rangeFirst, rangeLast};
    }
    return {today, today};
}
