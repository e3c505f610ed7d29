#pragma once
// What the "schedule" file beside an account holds: the scheduled
// transactions with where each stands, and the forecast's settings.  Rows of
// the shared addition-file layout (storage/addition_file.h); the rows are
// described in docs/file-formats.md.
#include <string>
#include <vector>

#include "core/schedule.h"
#include "storage/addition_file.h"

constexpr const char* ScheduleFileKind = "schedule";
constexpr int ScheduleFileVersion = 1;
constexpr int DefaultForecastDays = 30;

struct ScheduleBook {
    std::vector<Schedule> schedules;
    int forecastDays = DefaultForecastDays;  // 30, 60 or 90
    double forecastMinimum = 0.0;            // the warning below this balance
};

bool IsForecastDays(int days);

AdditionRows ScheduleBookRows(const ScheduleBook& book);

struct ScheduleBookDecoded {
    bool ok = false;
    ScheduleBook book;
    std::string problem;  // "line N: ..." counted in the file (the header is line 1)
};
// Refuses the whole book when any row is not one Tillory wrote.
ScheduleBookDecoded ScheduleBookFromRows(const AdditionRows& rows);
