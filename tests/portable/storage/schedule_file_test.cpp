/*
 * Checks that a book of scheduled transactions survives being turned into rows, encoded as a file
 * and read back, and that altered rows are refused with their line and reason. Both tests start
 * from the book TwoSchedules builds. The first sends it through ScheduleBookRows, the file encoder
 * and decoder, and ScheduleBookFromRows; the second spoils one field of the rows at a time and
 * skips the file layer. The indexes used in the tests depend on the order of rows and fields, so a
 * new field in the middle of a row shifts them.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/addition_file.h"
#include "storage/schedule_file.h"

namespace {

// The two schedules differ in number, frequency, end and what happens when due, so that together
// they use many of the row's fields. The refusal cases rely on these exact values; changing a date
// or a day here can turn a bad row into a good one.
ScheduleBook TwoSchedules() {
    ScheduleBook book;
    book.forecastDays = 60;
    book.forecastMinimum = 250.5;
    Schedule rent;
    rent.description = "Rent \xe9t\xe9";  // "été" in the register's code page
    rent.number = ScheduleNumber::NextCheckNumber;
    rent.payment = 1200.0;
    rent.firstDate = {2026, 11, 30};
    rent.frequency = ScheduleFrequency::MonthlyOnDay;
    rent.end = ScheduleEnd::OnDate;
    rent.endDate = {2027, 11, 30};
    // Fits the count below: 30 November and 30 December 2026 are done, so the third date, 30
    // January 2027, is next.
    rent.nextDue = {2027, 1, 30};
    rent.doneCount = 2;
    rent.laterOn = {2027, 1, 1};
    Schedule pay;
    pay.description = "Salary";
    // The largest amount a row may hold; the refusal cases show 1000000.00 being turned down.
    pay.deposit = 999999.99;
    pay.firstDate = {2027, 1, 1};
    pay.frequency = ScheduleFrequency::TwiceAMonth;
    pay.firstDay = 15;
    pay.secondDay = LastDayOfMonth;
    pay.end = ScheduleEnd::AfterCount;
    pay.endCount = 24;
    pay.whenDue = ScheduleWhenDue::EnterByItself;
    pay.nextDue = {0, 0, 0};  // all done
    book.schedules = {rent, pay};
    return book;
}

// Compares field by field, so a failure names the field that differs. A field added to Schedule
// has to be added here too, or its loss on the way through the file goes unnoticed.
void ExpectSame(const Schedule& a, const Schedule& b) {
    EXPECT_EQ(a.description, b.description);
    EXPECT_EQ(a.number, b.number);
    // Amounts are compared exactly: the two decimals in the row must read back to the very same
    // double.
    EXPECT_EQ(a.payment, b.payment);
    EXPECT_EQ(a.deposit, b.deposit);
    EXPECT_EQ(a.frequency, b.frequency);
    EXPECT_EQ(a.firstDay, b.firstDay);
    EXPECT_EQ(a.secondDay, b.secondDay);
    EXPECT_EQ(a.everyMonths, b.everyMonths);
    EXPECT_EQ(a.end, b.end);
    EXPECT_EQ(a.endCount, b.endCount);
    EXPECT_EQ(a.whenDue, b.whenDue);
    EXPECT_EQ(a.doneCount, b.doneCount);
    // Runs through the four dates by pointer to member, comparing year, month and day of each.
    for (auto pick : {&Schedule::firstDate, &Schedule::endDate, &Schedule::nextDue, &Schedule::laterOn}) {
        EXPECT_EQ((a.*pick).year, (b.*pick).year);
        EXPECT_EQ((a.*pick).month, (b.*pick).month);
        EXPECT_EQ((a.*pick).day, (b.*pick).day);
    }
}

TEST(ScheduleFile, RowsReadBackAsWritten) {
    ScheduleBook book = TwoSchedules();
    AdditionRows rows = ScheduleBookRows(book);
    // One forecast row comes first and then one row per schedule, so schedule 0 is row 1 and
    // schedule 1 is row 2.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (AdditionRow{"forecast", "60", "250.50"}));
    EXPECT_EQ(rows[1][1], "Rent \xc3\xa9t\xc3\xa9");  // UTF-8 in the file
    // Field 14 is the next due date, written as yyyymmdd.
    EXPECT_EQ(rows[1][14], "20270130");
    // A date of all zeros, meaning that nothing more is due, is written as an empty field.
    EXPECT_EQ(rows[2][14], "");
    // Through the whole file, as it is saved and loaded.
    AdditionDecoded file = DecodeAdditionFile(ScheduleFileKind, ScheduleFileVersion,
                                              EncodeAdditionFile(ScheduleFileKind, ScheduleFileVersion, rows));
    // Stops here on failure, since the rows of a file that did not decode would make the checks
    // below meaningless.
    ASSERT_TRUE(file.ok) << file.problem;
    ScheduleBookDecoded back = ScheduleBookFromRows(file.rows);
    ASSERT_TRUE(back.ok) << back.problem;
    EXPECT_EQ(back.book.forecastDays, 60);
    EXPECT_EQ(back.book.forecastMinimum, 250.5);
    ASSERT_EQ(back.book.schedules.size(), 2u);
    ExpectSame(back.book.schedules[0], book.schedules[0]);
    ExpectSame(back.book.schedules[1], book.schedules[1]);
    // No rows at all is a book with nothing in it.
    ScheduleBookDecoded empty = ScheduleBookFromRows({});
    ASSERT_TRUE(empty.ok);
    EXPECT_EQ(empty.book.forecastDays, DefaultForecastDays);
    EXPECT_TRUE(empty.book.schedules.empty());
}

TEST(ScheduleFile, RefusesRowsItDidNotWriteNamingTheLine) {
    struct Case {
        int row;
        int field;  // -1: drop the last field
        std::string text;
        const char* problem;
    };
    // Many values miss by the smallest step: 89 letters against a limit of 88, an end date of
    // 20261129 against a first date of 20261130, and 20270229 in a year without a leap day. In row
    // 2 a second day of "15" clashes with the first day, which is 15 already.
    const Case cases[] = {
        {0, 1, "45", "line 2: the forecast days are not 30, 60 or 90"},
        {0, 2, "-1.00", "line 2: the forecast minimum is not an amount like 12.34"},
        {1, -1, "", "line 3: a schedule row has 17 fields, not 16"},
        {1, 0, "schedules", "line 3: a row of a kind Tillory does not write"},
        {1, 1, "", "line 3: Type a description for the scheduled transaction."},
        {1, 1, "\xce\xa9mega", "line 3: the description has letters Tillory cannot show"},
        {1, 1, "a\tb", "line 3: the description holds a tab or a line break"},
        {1, 1, std::string(89, 'x'), "line 3: The description is longer than 88 characters."},
        {1, 2, "next", "line 3: the number \"next\" is not one Tillory writes"},
        {1, 3, "1200", "line 3: the payment is not an amount like 12.34"},
        {1, 3, "1e3.00", "line 3: the payment is not an amount like 12.34"},
        {1, 3, "1000000.00", "line 3: the payment is over 999999.99"},
        {1, 4, "1.00", "line 3: A scheduled transaction is a payment or a deposit, not both."},
        {1, 5, "20270229", "line 3: the first date is not a day of the calendar"},
        {1, 5, "2027011", "line 3: the first date is not a yyyymmdd date"},
        {1, 5, "19791231", "line 3: The first date is not a date from 1980 to 9999."},
        {1, 6, "fortnightly", "line 3: the frequency \"fortnightly\" is not one Tillory writes"},
        {1, 7, "0", "line 3: the first day is out of range"},
        {1, 9, "-2", "line 3: the months between is not a number"},
        {1, 12, "", "line 3: the end date is not a yyyymmdd date"},
        {1, 12, "20261129", "line 3: The end date is before the first date."},
        {1, 14, "2027-01-30", "line 3: the next due date is not a yyyymmdd date"},
        {1, 15, "99999999", "line 3: the count done is not a number"},
        {2, 8, "15", "line 4: Twice a month needs two different days."},
        {2, 11, "0", "line 4: the number of times is out of range"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that the one change made below is the only fault in the
        // rows.
        AdditionRows rows = ScheduleBookRows(TwoSchedules());
        if (c.field < 0) {
            // Leaves 16 of the 17 fields, which tests the check on the row's length.
            rows[c.row].pop_back();
        } else {
            rows[c.row][c.field] = c.text;
        }
        ScheduleBookDecoded decoded = ScheduleBookFromRows(rows);
        EXPECT_FALSE(decoded.ok) << c.problem;
        EXPECT_EQ(decoded.problem, c.problem);
        // A refused book may still hold what was read before the bad row, but not both schedules.
        // A caller has to look at ok before using the book.
        EXPECT_TRUE(decoded.book.schedules.size() < 2) << c.problem;
    }
    AdditionRows twice = ScheduleBookRows(TwoSchedules());
    twice.push_back(twice[0]);
    EXPECT_EQ(ScheduleBookFromRows(twice).problem, "line 5: a second forecast row");
    // The inner braces make one row without any fields, which must be refused without reading its
    // missing first field.
    EXPECT_EQ(ScheduleBookFromRows({{}}).problem, "line 2: a row of a kind Tillory does not write");
}

}  // namespace
