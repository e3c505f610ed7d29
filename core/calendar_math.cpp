/*
 * Converts calendar days to running day numbers and back, so that stepping by days is plain
 * addition. DayNumber and DayFromNumber must stay exact inverses, sharing the March-based year and
 * the offset 719468, because AddDays goes through both. Month steps work on a month index instead
 * and cut the day to the month's length.
 */
#include "core/calendar_math.h"

bool IsLeapYearNumber(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int MonthLength(int year, int month) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYearNumber(year)) return 29;
    return lengths[month - 1];
}

bool IsCalendarDay(CalendarDay day) {
    return day.year >= 1 && day.year <= 9999 && day.month >= 1 && day.month <= 12 && day.day >= 1 &&
           day.day <= MonthLength(day.year, day.month);
}

// Years counted from March, so the leap day ends a year; 400-year eras of 146097 days.
int DayNumber(CalendarDay day) {
    int y = day.year - (day.month <= 2 ? 1 : 0);
    // Rounds down for negative years too, which keeps yearOfEra within 0 to 399.
    int era = (y >= 0 ? y : y - 399) / 400;
    int yearOfEra = y - era * 400;
    int m = day.month;
    // The fraction gives the days before each month, counted from March: 0 for March, 31 for
    // April, 61 for May.
    int dayOfYear = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day.day - 1;
    int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CalendarDay DayFromNumber(int number) {
    int z = number + 719468;
    int era = (z >= 0 ? z : z - 146096) / 146097;
    int dayOfEra = z - era * 146097;
    // Takes out the leap days first, so that dividing by 365 gives the right year even on a leap
    // day.
    int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int mp = (5 * dayOfYear + 2) / 153;
    int d = dayOfYear - (153 * mp + 2) / 5 + 1;
    int m = mp < 10 ? mp + 3 : mp - 9;
    int y = yearOfEra + era * 400 + (m <= 2 ? 1 : 0);
    return {y, m, d};
}

CalendarDay AddDays(CalendarDay day, int days) { return DayFromNumber(DayNumber(day) + days); }

CalendarDay DayInMonth(int year, int month, int monthsAfter, int day) {
    // January 31, 2024 plus one month gives index 24289, so February 2024, and the day becomes 29.
    int index = year * 12 + (month - 1) + monthsAfter;
    int y = index / 12;
    int m = index % 12 + 1;
    int length = MonthLength(y, m);
    return {y, m, day < length ? day : length};
}

CalendarDay TodayOfClock() {
    DateValue date;
    const char* key = date.TodayKey();
    int value = 0;
    for (int i = 0; i < 8 && key[i]; ++i) value = value * 10 + (key[i] >= '0' && key[i] <= '9' ? key[i] - '0' : 0);
    return {value / 10000, value / 100 % 100, value % 100};
}
