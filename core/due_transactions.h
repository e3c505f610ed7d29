#pragma once
// The scheduled transactions due by a day, the user's choice for each, and
// what those choices enter and leave behind.
#include <cstddef>
#include <string>
#include <vector>

#include "core/schedule.h"

enum class DueChoice { Enter, Skip, Later };

struct DueItem {
    size_t scheduleIndex;
    CalendarDay scheduledDate;  // the occurrence it stands for
    CalendarDay date;           // the date it is entered with (the user may change it)
    double amount;              // the payment or deposit (the user may change it)
    bool isDeposit;
    std::string description;
    ScheduleNumber number;
    bool byItself;  // entered without asking; listed as done
    DueChoice choice;
};

// Every occurrence due by today that is not yet entered or skipped, each
// with its own date, in date order.  A schedule put off with Later today
// (or on a later day, when the clock has gone back) waits for another day.
std::vector<DueItem> DueItems(const std::vector<Schedule>& schedules, CalendarDay today);

// A schedule's occurrences are done in order: an entered or skipped one
// after one left for later cannot be kept.  Names the first such, or "".
std::string DueOrderProblem(const std::vector<DueItem>& items);

struct DueEntry {
    CalendarDay date;
    std::string description;
    double payment;
    double deposit;
    bool nextCheckNumber;
};
struct DueApplied {
    std::vector<DueEntry> entries;    // for the register, in the items' order
    std::vector<Schedule> schedules;  // moved past what was entered or skipped
};
// The items must come from DueItems(schedules, today), with no DueOrderProblem.
DueApplied ApplyDueChoices(const std::vector<Schedule>& schedules, const std::vector<DueItem>& items,
                           CalendarDay today);
