/*
 * Reads the local clock anew on each call and registers that reader for dates.
 */
#include "win_base/today.h"

#include <windows.h>

#include "core/dates.h"

namespace {
CalendarDay LocalToday() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}
}  // namespace

void InstallLocalToday() { SetTodaySource(&LocalToday); }
