#pragma once
// The schedule editor's fields as texts and choices, and the schedule they
// make (or why they make none).
#include <string>

#include "core/schedule.h"

struct ScheduleFields {
    std::string description, amount, firstDate, firstDay, secondDay, everyMonths, endCount, endDate;
    int number = 0;     // ScheduleNumber
    int isDeposit = 0;  // 0 payment, 1 deposit
    int frequency = 3;  // ScheduleFrequency
    int end = 0;        // ScheduleEnd
    int whenDue = 0;    // ScheduleWhenDue
};

ScheduleFields FieldsOf(const Schedule& schedule, int dateFormat);

struct ScheduleFromFieldsResult {
    bool ok = false;
    Schedule schedule;
    std::string problem;  // the message when not ok
};
// The edited schedule keeps base's standing: its next due date becomes the
// first occurrence on or after resumeFrom (or after the first date), and a
// Later on it is forgotten.
ScheduleFromFieldsResult ScheduleFromFields(const ScheduleFields& fields, const Schedule& base,
                                            CalendarDay resumeFrom, int dateFormat);
