#include "workflows/show_reports.h"

#include "core/dates.h"
#include "workflows/reports_window.h"

void ShowReports(HWND owner, const Register& account, const std::string& accountName, int dateFormat) {
    ReportsArgs args(account);
    args.owner = owner;
    args.accountName = accountName;
    args.dateFormat = dateFormat;
    DateValue clock;
    args.today = DayNumberOfKey(clock.TodayKey());
    // The scheduled occurrences join here once the account's schedules are loaded with it.
    ShowReportsWindow(args);
}
