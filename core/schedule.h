#pragma once
// A scheduled transaction: what it enters, when it recurs, when it ends,
// what happens when it is due, and where it stands (the next due date).
#include <string>

#include "core/dates.h"

enum class ScheduleFrequency {
    Weekly = 0,
    EveryTwoWeeks = 1,
    TwiceAMonth = 2,       // on firstDay and secondDay of every month
    MonthlyOnDay = 3,      // on the first date's day (a shorter month: its last day)
    MonthlyOnLastDay = 4,  // on the last day of every month
    EveryNMonths = 5,      // on the first date's day, every everyMonths months
    Yearly = 6,            // on the first date's month and day (29 February: the 28th)
};
enum class ScheduleEnd { Never = 0, AfterCount = 1, OnDate = 2 };
enum class ScheduleWhenDue { RemindMe = 0, EnterByItself = 1 };
enum class ScheduleNumber { None = 0, NextCheckNumber = 1 };

constexpr int LastDayOfMonth = 31;  // as a day of the month: the month's last day
constexpr int MaxEveryMonths = 120;
constexpr int MaxEndCount = 9999;

struct Schedule {
    std::string description;  // the register's single-byte text, at most 88 characters
    ScheduleNumber number = ScheduleNumber::None;
    double payment = 0.0;
    double deposit = 0.0;
    CalendarDay firstDate{2000, 1, 1};
    ScheduleFrequency frequency = ScheduleFrequency::MonthlyOnDay;
    int firstDay = 1;     // TwiceAMonth
    int secondDay = 15;   // TwiceAMonth; LastDayOfMonth for the month's last day
    int everyMonths = 2;  // EveryNMonths
    ScheduleEnd end = ScheduleEnd::Never;
    int endCount = 1;                 // AfterCount: occurrences in all
    CalendarDay endDate{2000, 1, 1};  // OnDate: the last day one may fall on
    ScheduleWhenDue whenDue = ScheduleWhenDue::RemindMe;

    // Where it stands.  nextDue is the first occurrence not yet entered or
    // skipped (no day when none is left); doneCount how many were.
    CalendarDay nextDue{0, 0, 0};
    int doneCount = 0;
    // The day Later was chosen: its due ones wait until another day.
    CalendarDay laterOn{0, 0, 0};
};

// Why a schedule cannot be kept as it is, or empty when it can.
std::string ScheduleProblem(const Schedule& schedule);
