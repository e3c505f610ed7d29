#pragma once
// The scheduled occurrences as the reports' balance chart draws them ahead
// of today: each one's day and the cents it changes the balance by.
#include <vector>

#include "core/report_data.h"
#include "core/schedule.h"

// The occurrences not yet entered that fall on or before lastDay; one that
// is due already (on firstDay or earlier) is drawn on firstDay, as the
// forecast line counts it from today.  Day numbers as the reports count them.
std::vector<FutureEntry> ScheduledFutureBetween(const std::vector<Schedule>& schedules, int firstDay, int lastDay);
