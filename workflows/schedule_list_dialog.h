#pragma once
// Edit > Scheduled Transactions...: the list with New, Edit and Delete, and
// the forecast's days and minimum.
#include <windows.h>

#include "storage/schedule_file.h"

struct ScheduleListArgs {
    ScheduleBook book;
    CalendarDay today;
    int dateFormat;
};
struct ScheduleListResult {
    bool changed = false;  // OK with something changed
    ScheduleBook book;
};
ScheduleListResult RunScheduleList(HWND owner, const ScheduleListArgs& args);
