#include "workflows/show_reports.h"

#include <cstdio>
#include <memory>

#include "core/dates.h"
#include "core/report_period.h"
#include "core/scheduled_future.h"
#include "core/print_rows.h"
#include "storage/account_data.h"
#include "storage/open_account.h"
#include "storage/schedule_file_win.h"

ReportsArgs ReportsArgsFor(HWND owner, const Account& account, int dateFormat, int today) {
    ReportsArgs args(account.ledger);
    args.owner = owner;
    args.accountName = FieldText(account.header.accountName, AccountNameSize);
    args.dateFormat = dateFormat;
    args.today = today;
    CalendarDay day = CalendarDayOf(today);
    char key[9];
    std::snprintf(key, sizeof key, "%04d%02d%02d", day.year % 10000, day.month % 100, day.day % 100);
    ScheduleBookLoad load = LoadScheduleBook(account.path, key);
    if (!load.book.schedules.empty()) {
        args.forecastDays = load.book.forecastDays;
        auto schedules = std::make_shared<std::vector<Schedule>>(std::move(load.book.schedules));
        args.futureBetween = [schedules](int firstDay, int lastDay) {
            return ScheduledFutureBetween(*schedules, firstDay, lastDay);
        };
    }
    return args;
}

void ShowReports(HWND owner, const Account& account, int dateFormat) {
    DateValue clock;
    ShowReportsWindow(ReportsArgsFor(owner, account, dateFormat, DayNumberOfKey(clock.TodayKey())));
}
