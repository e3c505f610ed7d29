#pragma once
// The editor of one scheduled transaction.
#include <windows.h>

#include <string>

#include "core/schedule.h"

struct ScheduleEditorArgs {
    Schedule schedule;       // what the fields start with (its standing is kept)
    CalendarDay resumeFrom;  // the next due date: the first occurrence on or after this
    int dateFormat;
    std::string caption;
};
struct ScheduleEditorResult {
    bool ok = false;  // false: cancelled
    Schedule schedule;
};
ScheduleEditorResult RunScheduleEditor(HWND owner, const ScheduleEditorArgs& args);
