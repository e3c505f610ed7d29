#include "core/check_numbers.h"

#include <gtest/gtest.h>

#include "portable/core/register_test_support.h"

TEST(CheckNumbers, HighestIsTheLargestNumberValueAndZeroWithoutChecks) {
    Register reg;
    EXPECT_EQ(HighestCheckNumber(reg.head), 0);
    Append(reg, "01/02/26", "ATM", "Cash");
    EXPECT_EQ(HighestCheckNumber(reg.head), 0);
    Append(reg, "01/03/26", "743", "Rent");
    Append(reg, "01/04/26", "741", "Power");
    Append(reg, "01/05/26", "", "Salary");
    EXPECT_EQ(HighestCheckNumber(reg.head), 743);
}

TEST(CheckNumbers, PlusAndMinusSequences) {
    struct Case {
        int highest;
        const char* shown;
        char key;
        const char* expected;
    } cases[] = {
        {0, "", '+', "1"},            // no checks yet
        {1043, "", '+', "1044"},      // after the highest check
        {1043, "1044", '+', "1045"},  // a repeated "+" keeps counting
        {1043, "1045", '+', "1046"},
        {1043, "101", '+', "1044"},  // an older number shown: the next check still
        {1043, "ATM", '+', "1044"},
        {1043, "1045", '-', "1044"},  // one before the number shown
        {1043, "1044", '-', "1043"},
        {1043, "", '-', "1043"},  // nothing shown: before the next check number
        {1043, "ATM", '-', "1043"},
        {1043, "2", '-', "1"},
        {1043, "1", '-', ""},  // nothing below 1
        {0, "", '-', ""},
        {9999, "", '+', ""},  // a fifth digit does not fit the Num cell
        {9998, "", '+', "9999"},
        {0, "12345", '+', "1235"},  // the shown number as Num reads it: four characters
    };
    for (const Case& c : cases) {
        std::string got = c.key == '+' ? NumAfterPlus(c.highest, c.shown) : NumAfterMinus(c.highest, c.shown);
        EXPECT_EQ(got, c.expected) << c.key << " with highest " << c.highest << " and '" << c.shown << "'";
    }
}
