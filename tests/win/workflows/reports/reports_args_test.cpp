// View > Reports takes the open account's scheduled transactions into its
// forecast: the window's inputs as the command makes them.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/report_period.h"
#include "core/schedule_occurrences.h"
#include "storage/open_account.h"
#include "storage/schedule_file_win.h"
#include "win/storage/storage_files.h"
#include "workflows/show_reports.h"

namespace {

// Builds the report inputs twice for one account, before and after a schedule file is saved beside
// it, and checks that the forecast's entries and length come from that file.
TEST(ReportsArgs, TheAccountsSchedulesGiveTheForecastItsEntriesAndDays) {
    TempFolder folder;
    Account account;
    const std::string path = folder / "CHECK1.CKB";
    std::snprintf(account.path, sizeof account.path, "%s", path.c_str());
    std::snprintf(account.header.accountName, sizeof account.header.accountName, "%s", "Household");
    const int today = DayNumber(2027, 3, 15);

    ReportsArgs without = ReportsArgsFor(nullptr, account, 0, today);
    EXPECT_FALSE(without.futureBetween);  // no schedule file: nothing ahead
    EXPECT_EQ(without.accountName, "Household");
    EXPECT_EQ(without.today, today);

    // The book gets its own length of 60 days, so the check below shows that the value was read
    // from the file.
    ScheduleBook book;
    book.forecastDays = 60;
    Schedule rent;
    rent.description = "Rent";
    rent.payment = 700.0;
    rent.firstDate = {2027, 3, 1};
    rent.frequency = ScheduleFrequency::MonthlyOnDay;
    // Due from March 1, which is already two weeks past on the 15th.
    rent.nextDue = FirstDueFrom(rent, rent.firstDate);
    book.schedules.push_back(rent);
    ASSERT_TRUE(SaveScheduleBook(path, book).ok);

    ReportsArgs with = ReportsArgsFor(nullptr, account, 0, today);
    EXPECT_EQ(with.forecastDays, 60);
    ASSERT_TRUE(with.futureBetween);
    // The range runs from March 16 to May 14, so June 1 falls outside it. The overdue March rent
    // is moved to the first day of the range instead of being dropped.
    std::vector<FutureEntry> ahead = with.futureBetween(today + 1, today + 60);
    ASSERT_EQ(ahead.size(), 3u);  // March's (due, not entered), April's, May's
    EXPECT_EQ(ahead[0].day, today + 1);
    EXPECT_EQ(ahead[1].day, DayNumber(2027, 4, 1));
    EXPECT_EQ(ahead[2].day, DayNumber(2027, 5, 1));
    // Payments turn negative and into cents: 700.00 gives -70000.
    EXPECT_EQ(ahead[2].cents, -70000);
    EXPECT_EQ(ahead[2].description, "Rent");
}

}  // namespace
