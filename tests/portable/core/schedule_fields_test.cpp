/*
 * Checks the way from the texts typed for a scheduled transaction to a Schedule and back.
 * ScheduleFromFields takes the fields, a schedule to build on, a date from which the next due date
 * is sought, and the date format; it gives either a schedule or the sentence that tells what is
 * wrong. FieldsOf goes the other way, so a schedule can be shown, edited and made again.
 */
#include <gtest/gtest.h>

#include "core/schedule_fields.h"
#include "core/schedule_occurrences.h"

namespace {

// Valid as it stands, with blanks around the description that have to be trimmed. Fields for other
// frequencies and ends are filled too, so a case can switch to one and spoil a single value.
ScheduleFields Rent() {
    ScheduleFields f;
    f.description = "  Rent ";
    f.amount = "1200";
    f.firstDate = "1/31/27";
    f.firstDay = "1";
    f.secondDay = "15";
    f.everyMonths = "2";
    f.endCount = "1";
    return f;
}

TEST(ScheduleFields, MakeTheScheduleAndItsNextDueDate) {
    Schedule base;
    // Set only to show that the new schedule does not inherit it.
    base.laterOn = {2027, 1, 1};
    ScheduleFromFieldsResult made = ScheduleFromFields(Rent(), base, {1, 1, 1}, 0);
    ASSERT_TRUE(made.ok) << made.problem;
    EXPECT_EQ(made.schedule.description, "Rent");
    EXPECT_EQ(made.schedule.payment, 1200.0);
    EXPECT_EQ(made.schedule.deposit, 0.0);
    EXPECT_EQ(made.schedule.nextDue.day, 31);
    EXPECT_FALSE(HasDay(made.schedule.laterOn));
    // Changed after two were entered: the next due date stays where it stood.
    base = made.schedule;
    base.nextDue = {2027, 3, 31};
    base.doneCount = 2;
    ScheduleFields f = FieldsOf(base, 0);
    EXPECT_EQ(f.firstDate, "01/31/27");
    EXPECT_EQ(f.amount, "1200.00");
    f.isDeposit = 1;
    // The thousands comma must be accepted, and the switch to a deposit must also clear the old
    // payment, since ScheduleProblem refuses a schedule with both amounts.
    f.amount = "1,250.50";
    f.frequency = static_cast<int>(ScheduleFrequency::MonthlyOnLastDay);
    ScheduleFromFieldsResult changed = ScheduleFromFields(f, base, base.nextDue, 0);
    ASSERT_TRUE(changed.ok) << changed.problem;
    EXPECT_EQ(changed.schedule.deposit, 1250.5);
    EXPECT_EQ(changed.schedule.payment, 0.0);
    EXPECT_EQ(changed.schedule.nextDue.month, 3);
    // The fields are not given this count, so it has to come through from the base schedule.
    EXPECT_EQ(changed.schedule.doneCount, 2);
}

TEST(ScheduleFields, SayWhatIsWrong) {
    struct Case {
        void (*change)(ScheduleFields&);
        const char* problem;
    };
    const Case cases[] = {
        {[](ScheduleFields& f) { f.amount = ""; }, "Type the amount of the payment or the deposit."},
        {[](ScheduleFields& f) { f.amount = "12x"; }, "The amount must be a number from 0.00 to 999999.99."},
        {[](ScheduleFields& f) { f.amount = "1000000"; }, "The amount must be a number from 0.00 to 999999.99."},
        {[](ScheduleFields& f) { f.firstDate = "2/29/27"; },
         "The first date is not a date Tillory reads (MM/DD/YY)."},
        {[](ScheduleFields& f) { f.description = "   "; }, "Type a description for the scheduled transaction."},
        {[](ScheduleFields& f) {
             f.frequency = static_cast<int>(ScheduleFrequency::TwiceAMonth);
             f.secondDay = "x";
         },
         "Twice a month needs two days of the month, from 1 to 31 (31: the last day)."},
        {[](ScheduleFields& f) {
             f.frequency = static_cast<int>(ScheduleFrequency::TwiceAMonth);
             f.secondDay = "1";
         },
         "Twice a month needs two different days."},
        {[](ScheduleFields& f) {
             f.end = static_cast<int>(ScheduleEnd::OnDate);
             // One day before the first date of Rent(), January 31st.
             f.endDate = "1/30/27";
         },
         "The end date is before the first date."},
        {[](ScheduleFields& f) {
             f.end = static_cast<int>(ScheduleEnd::AfterCount);
             f.endCount = "";
         },
         "Type how many times, from 1 to 9999."},
    };
    for (const Case& c : cases) {
        ScheduleFields f = Rent();
        c.change(f);
        ScheduleFromFieldsResult r = ScheduleFromFields(f, Schedule(), {1, 1, 1}, 0);
        EXPECT_FALSE(r.ok) << c.problem;
        EXPECT_EQ(r.problem, c.problem);
    }
}

}  // namespace
