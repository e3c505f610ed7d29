/*
 * Checks how due occurrences are offered, decided on and turned into register records. DueItems
 * lists what is due up to a day, a test may change the choice, amount or date of an item, and
 * ApplyDueChoices returns the entries together with updated schedules. Those schedules carry the
 * state from one open to the next, in nextDue, doneCount and laterOn, so they have to replace the
 * old ones before the next DueItems call. RecordsForEntries is tested apart, on entries written by
 * hand. Days are mostly compared as text, which keeps failures readable.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/due_records.h"
#include "core/due_transactions.h"
#include "core/schedule_occurrences.h"

namespace {

// A day that is not set gives "none", so a schedule without a next date can be told from a real
// day in a failure message.
std::string Text(CalendarDay d) {
    if (!HasDay(d)) return "none";
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buffer;
}

Schedule Monthly(const char* description, CalendarDay first, double payment) {
    Schedule s;
    s.description = description;
    s.payment = payment;
    s.firstDate = first;
    s.frequency = ScheduleFrequency::MonthlyOnDay;
    // Set last, since FirstDueFrom works from the schedule itself: the first date and the
    // frequency have to be in place by then. A caller that changes the rule afterwards has to
    // compute nextDue again.
    s.nextDue = FirstDueFrom(s, first);
    return s;
}

// Keeps the order of the items, so the comparisons also check how occurrences of different
// schedules are interleaved.
std::vector<std::string> DueDates(const std::vector<DueItem>& items) {
    std::vector<std::string> out;
    for (const DueItem& item : items) out.push_back(item.description + " " + Text(item.date));
    return out;
}

using Texts = std::vector<std::string>;

// What one open of the account does when every due one is entered.
std::vector<DueEntry> OpenAndEnterAll(std::vector<Schedule>& schedules, CalendarDay today) {
    DueApplied applied = ApplyDueChoices(schedules, DueItems(schedules, today), today);
    // Without this the next open would start from the old nextDue and offer the same occurrences
    // again.
    schedules = applied.schedules;
    return applied.entries;
}

TEST(DueTransactions, MissedOccurrencesAreAllOfferedEachWithItsDate) {
    // A first date on the 31st shows that a short month does not shift the later ones: 31 October,
    // 30 November, then 31 December again, not the 30th.
    std::vector<Schedule> schedules = {Monthly("Rent", {2026, 10, 31}, 1200.0),
                                       Monthly("Gym", {2026, 12, 15}, 30.0)};
    schedules[1].whenDue = ScheduleWhenDue::EnterByItself;
    std::vector<DueItem> items = DueItems(schedules, {2027, 1, 1});
    EXPECT_EQ(DueDates(items), (Texts{"Rent 2026-10-31", "Rent 2026-11-30", "Gym 2026-12-15", "Rent 2026-12-31"}));
    EXPECT_TRUE(items[2].byItself);
    EXPECT_FALSE(items[0].byItself);
    EXPECT_EQ(items[0].amount, 1200.0);
    EXPECT_FALSE(items[0].isDeposit);
    EXPECT_EQ(items[0].choice, DueChoice::Enter);
    // The day before the earliest first date, so neither schedule has anything to offer.
    EXPECT_TRUE(DueItems(schedules, {2026, 10, 30}).empty());
}

TEST(DueTransactions, EnterSkipAndLaterMoveEachScheduleOnlyPastWhatWasDone) {
    std::vector<Schedule> schedules = {Monthly("Rent", {2026, 11, 1}, 1200.0),
                                       Monthly("Power", {2026, 12, 20}, 60.0)};
    schedules[1].deposit = 0.0;
    CalendarDay today{2027, 1, 1};
    std::vector<DueItem> items = DueItems(schedules, today);
    ASSERT_EQ(DueDates(items),
              (Texts{"Rent 2026-11-01", "Rent 2026-12-01", "Power 2026-12-20", "Rent 2027-01-01"}));
    // A skipped occurrence makes no entry but still counts as done: one skipped and two entered
    // give the doneCount of 3 below, with only two entries.
    items[0].choice = DueChoice::Skip;
    items[1].amount = 1250.5;  // a bill that varies
    // The changed day goes into the entry alone. The schedule still moves on by its own rule, to
    // 2027-02-01.
    items[1].date = {2026, 12, 2};
    items[2].choice = DueChoice::Later;
    DueApplied applied = ApplyDueChoices(schedules, items, today);
    ASSERT_EQ(applied.entries.size(), 2u);
    EXPECT_EQ(Text(applied.entries[0].date), "2026-12-02");
    EXPECT_EQ(applied.entries[0].payment, 1250.5);
    EXPECT_EQ(applied.entries[0].deposit, 0.0);
    EXPECT_EQ(Text(applied.entries[1].date), "2027-01-01");
    EXPECT_EQ(applied.entries[1].payment, 1200.0);
    EXPECT_EQ(Text(applied.schedules[0].nextDue), "2027-02-01");
    EXPECT_EQ(applied.schedules[0].doneCount, 3);
    // Later leaves nextDue where it was and notes in laterOn the day it was chosen, which is what
    // keeps the item from being offered again that same day.
    EXPECT_EQ(Text(applied.schedules[1].nextDue), "2026-12-20");
    EXPECT_EQ(Text(applied.schedules[1].laterOn), "2027-01-01");
    // Later waits for another day; then the one put off comes back with its own date.
    EXPECT_TRUE(DueItems(applied.schedules, today).empty());
    EXPECT_EQ(DueDates(DueItems(applied.schedules, {2027, 1, 2})), (Texts{"Power 2026-12-20"}));
}

TEST(DueTransactions, OpeningAgainTheSameDayOrAfterTheClockWentBackOffersNothingTwiceAndLosesNothing) {
    std::vector<Schedule> schedules = {Monthly("Rent", {2027, 1, 31}, 1200.0)};
    {
        Schedule pay;
        pay.description = "Salary";
        pay.deposit = 900.0;
        pay.firstDate = {2027, 1, 15};
        pay.frequency = ScheduleFrequency::TwiceAMonth;
        pay.firstDay = 15;
        // The second day follows the length of the month: 31 January, but 28 February in 2027.
        pay.secondDay = LastDayOfMonth;
        pay.nextDue = FirstDueFrom(pay, pay.firstDate);
        schedules.push_back(pay);
    }
    std::vector<std::string> entered;
    struct Open {
        CalendarDay today;
        Texts offered;
    };
    // The opens run in this order on the same schedules, so each expected list depends on
    // everything entered before it. An empty list means all occurrences up to that day are already
    // done, even where the day is earlier than the open before.
    const Open opens[] = {
        {{2027, 1, 31}, {"Salary 2027-01-15", "Rent 2027-01-31", "Salary 2027-01-31"}},
        {{2027, 1, 31}, {}},  // again the same day
        {{2027, 1, 30}, {}},  // the clock set back a day
        {{2027, 2, 14}, {}},
        {{2027, 2, 15}, {"Salary 2027-02-15"}},
        {{2027, 2, 14}, {}},  // back a day again
        {{2027, 3, 1}, {"Rent 2027-02-28", "Salary 2027-02-28"}},
        {{2027, 3, 1}, {}},
    };
    for (const Open& open : opens) {
        // Has to come before OpenAndEnterAll, which moves the schedules past the very items
        // compared here.
        EXPECT_EQ(DueDates(DueItems(schedules, open.today)), open.offered) << Text(open.today);
        for (const DueEntry& e : OpenAndEnterAll(schedules, open.today))
            entered.push_back(e.description + " " + Text(e.date));
    }
    // Every occurrence up to the last open, each entered once.
    EXPECT_EQ(entered, (Texts{"Salary 2027-01-15", "Rent 2027-01-31", "Salary 2027-01-31", "Salary 2027-02-15",
                              "Rent 2027-02-28", "Salary 2027-02-28"}));
    // A Later pressed before the clock went back still waits: nothing offered twice that day.
    std::vector<DueItem> items = DueItems(schedules, {2027, 3, 15});
    // Only the salary of the 15th is due: the rent was last entered for 28 February and comes next
    // on 31 March.
    ASSERT_EQ(items.size(), 1u);
    items[0].choice = DueChoice::Later;
    schedules = ApplyDueChoices(schedules, items, {2027, 3, 15}).schedules;
    EXPECT_TRUE(DueItems(schedules, {2027, 3, 14}).empty());
    EXPECT_EQ(DueDates(DueItems(schedules, {2027, 3, 16})), (Texts{"Salary 2027-03-15"}));
}

// A schedule has a single nextDue, so it cannot wait at an earlier occurrence while a later one is
// already entered or skipped. DueOrderProblem gives a message for such a set of choices and an
// empty text otherwise.
TEST(DueTransactions, OrderWithinAScheduleIsKept) {
    std::vector<Schedule> schedules = {Monthly("Rent", {2026, 11, 1}, 1200.0),
                                       Monthly("Power", {2026, 11, 20}, 60.0)};
    CalendarDay today{2027, 1, 1};
    std::vector<DueItem> items = DueItems(schedules, today);
    ASSERT_EQ(DueDates(items), (Texts{"Rent 2026-11-01", "Power 2026-11-20", "Rent 2026-12-01", "Power 2026-12-20",
                                      "Rent 2027-01-01"}));
    EXPECT_EQ(DueOrderProblem(items), "");
    // Nothing of the same schedule follows this Rent, so putting it off leaves no gap.
    items[4].choice = DueChoice::Later;  // the last Rent put off, the earlier ones entered
    items[3].choice = DueChoice::Skip;
    EXPECT_EQ(DueOrderProblem(items), "");
    items[1].choice = DueChoice::Later;  // November's Power put off, December's skipped
    EXPECT_EQ(DueOrderProblem(items), "\"Power\" is due more than once: enter or skip the earlier one first.");
    // Power is put in order again first, so that the next message can only come from Rent: item 0
    // waits while item 2, also Rent, is still to be entered.
    items[1].choice = DueChoice::Enter;
    items[0].choice = DueChoice::Later;
    EXPECT_EQ(DueOrderProblem(items), "\"Rent\" is due more than once: enter or skip the earlier one first.");
    // The same items given twice enter once.
    std::vector<DueItem> fresh = DueItems(schedules, today);
    std::vector<DueItem> doubled = fresh;
    doubled.insert(doubled.end(), fresh.begin(), fresh.end());
    // Ten items go in and five entries come out: an occurrence already done is not entered a
    // second time.
    EXPECT_EQ(ApplyDueChoices(schedules, doubled, today).entries.size(), fresh.size());
}

TEST(DueTransactions, AScheduleThatEndsOffersNoMore) {
    Schedule s = Monthly("Loan", {2026, 11, 1}, 100.0);
    s.end = ScheduleEnd::AfterCount;
    s.endCount = 2;
    // Monthly computed nextDue before the end was set, so it is computed again under the full
    // rule.
    s.nextDue = FirstDueFrom(s, s.firstDate);
    std::vector<Schedule> schedules = {s};
    // Without the count, the first of each month from November to June would give eight
    // occurrences; endCount stops it at two.
    EXPECT_EQ(DueDates(DueItems(schedules, {2027, 6, 1})), (Texts{"Loan 2026-11-01", "Loan 2026-12-01"}));
    EXPECT_EQ(OpenAndEnterAll(schedules, {2027, 6, 1}).size(), 2u);
    // After the last occurrence nextDue holds no day at all, and even a date years later finds
    // nothing due.
    EXPECT_FALSE(HasDay(schedules[0].nextDue));
    EXPECT_TRUE(DueItems(schedules, {2030, 1, 1}).empty());
}

}  // namespace

namespace {

TEST(DueRecords, EntriesBecomeRecordsWithTheNextCheckNumbersInTurn) {
    // The last value says whether the entry takes a check number. The salary does not, so it must
    // neither get one nor use one up.
    std::vector<DueEntry> entries = {{{2028, 2, 29}, "Rent", 1200.0, 0.0, true},
                                     {{2028, 3, 1}, "Salary", 0.0, 900.5, false},
                                     {{2028, 3, 1}, "Power", 61.2, 0.0, true},
                                     {{2028, 3, 2}, std::string(90, 'x'), 1.0, 0.0, true}};
    // 9998 is the highest number in use: Rent gets 9999, and Power would need 10000, which has
    // five digits.
    std::vector<TransRecord> records = RecordsForEntries(entries, 9998);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_STREQ(records[0].dateKey, "20280229");
    EXPECT_EQ(int{records[0].year}, 2028);
    // 31 days of January and 29 of February make 29 February day 60.
    EXPECT_EQ(int{records[0].dayOfYear}, 60);
    EXPECT_STREQ(records[0].number, "9999");
    EXPECT_EQ(int{records[0].numberValue}, 9999);
    EXPECT_STREQ(records[0].description, "Rent");
    EXPECT_EQ(double{records[0].payment}, 1200.0);
    EXPECT_FALSE(IsReconciled(records[0]));
    EXPECT_STREQ(records[1].number, "");
    EXPECT_EQ(double{records[1].deposit}, 900.5);
    // No fifth digit: the number is left empty rather than cut.
    EXPECT_STREQ(records[2].number, "");
    // The description of 90 characters is cut to the 88 that are kept, unlike a number, which is
    // dropped whole.
    EXPECT_EQ(std::string(records[3].description), std::string(88, 'x'));
    // Starting from 0, Rent takes number 1 and Power number 2.
    EXPECT_EQ(int{RecordsForEntries({entries[0], entries[2]}, 0)[1].numberValue}, 2);
}

}  // namespace
