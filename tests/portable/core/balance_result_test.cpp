// The Balance Checkbook result texts for each kind of difference.
#include <gtest/gtest.h>

#include "core/balance_result.h"

// The difference is statement minus reconciled: 100.00 against 350.25 gives -250.25, with the
// minus sign after the dollar sign. The last row bounds the size: 9,999,999.99 is still written
// out, but 9999999.99 - (-1.0) = 10,000,000.99 gets the too-large text.
TEST(BalanceResult, TextsForEachKindOfDifference) {
    struct Case {
        double statement, reconciled;
        const char* text;
    } cases[] = {
        {1234.56, 1234.56, "Your account balanced."},
        {100.0, 100.0005, "Your account balanced."},
        {1234.57, 1234.56, "Your account did not balance.\nThe difference is $  0.01."},
        {1000000.01, 1000000.0, "Your account did not balance.\nThe difference is $  0.01."},
        {100.0, 350.25, "Your account did not balance.\nThe difference is $  -250.25."},
        {0.0, 1234567.5, "Your account did not balance.\nThe difference is $  -1,234,567.50."},
        {9999999.99, 0.0, "Your account did not balance.\nThe difference is $  9,999,999.99."},
        {-9999999.99, 0.0, "Your account did not balance.\nThe difference is $  -9,999,999.99."},
        {9999999.99, -1.0, "Your account did not balance. The difference is too large to display correctly."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BalanceResultText(c.statement, c.reconciled), c.text) << c.statement << " " << c.reconciled;
}

// What Balance Checkbook compares is what the user sees: cents.
TEST(BalanceResult, ComparesInCents) {
    // A raw gap of 0.004 counts as no difference, whichever side is higher.
    EXPECT_EQ(BalanceResultText(1234.564, 1234.56), "Your account balanced.");
    EXPECT_EQ(BalanceResultText(1234.56, 1234.564), "Your account balanced.");
    // The raw gap here is only 0.006, yet the text reports a whole cent; swapping the two amounts
    // in the next check changes only the sign.
    EXPECT_EQ(BalanceResultText(1234.566, 1234.56), "Your account did not balance.\nThe difference is $  0.01.");
    EXPECT_EQ(BalanceResultText(1234.56, 1234.566), "Your account did not balance.\nThe difference is $  -0.01.");
}
