// Whole cents, shares and ISO days as the reports write them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/cents_text.h"
#include "core/report_period.h"

TEST(CentsText, SignsSeparatorsAndTheExtremes) {
    struct Case {
        int64_t cents;
        bool separators;
        const char* text;
    } cases[] = {
        {0, false, "0.00"},
        {5, false, "0.05"},
        {-5, false, "-0.05"},
        {123450, false, "1234.50"},
        {123450, true, "1,234.50"},
        {-99999999, true, "-999,999.99"},
        {100000, true, "1,000.00"},
        {99999, true, "999.99"},
        {std::numeric_limits<int64_t>::min(), false, "-92233720368547758.08"},
    };
    for (const Case& c : cases) EXPECT_EQ(CentsText(c.cents, c.separators), c.text) << c.cents;
    EXPECT_EQ(ShareText(1000), "100.0%");
    EXPECT_EQ(ShareText(5), "0.5%");
    EXPECT_EQ(IsoDayText(DayNumber(2024, 2, 29)), "2024-02-29");
    EXPECT_EQ(IsoMonthText(2026, 1), "2026-01");
}
