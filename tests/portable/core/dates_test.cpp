/*
 * Checks how DateValue turns typed text into a date, shows stored keys, names today and words the
 * error message. The eight-digit key, year then month then day, links these: parsing writes it and
 * display reads it back. The chosen format sets the order of the parts in both directions and in
 * the error examples. Today comes from a replaceable function held outside the object, which the
 * fixture pins before a test and gives back afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/dates.h"

namespace {

CalendarDay December15th2026() { return {2026, 12, 15}; }
CalendarDay March2nd2009() { return {2009, 3, 2}; }

class DatesTest : public ::testing::Test {
protected:
    void SetUp() override { SetTodaySource(&December15th2026); }
    // The today source outlives the fixture, so without the reset a pinned day would carry over
    // into later tests.
    void TearDown() override {
        SetTodaySource(nullptr);
        date.SetFormat(0);
    }
    DateValue date;
};

struct ParseCase {
    int format;
    const char* text;
    bool ok;
    int year, month, day, dayOfYear;
    const char* key;
};

// Typed years below 80 mean 20xx and 80 to 99 mean 19xx; a larger one is added to 2000, so 2008
// becomes 4008 and 7999 becomes 9999, the last year that fits the key's four digits. Without
// separators, five or seven digits are rejected. The day of the year counts the leap day: 3/1/00
// is 31 + 29 + 1 = 61.
TEST_F(DatesTest, ParseDateInEveryFormat) {
    const ParseCase cases[] = {
        {0, "12/31/99", true, 1999, 12, 31, 365, "19991231"},
        {0, "2/29/08", true, 2008, 2, 29, 60, "20080229"},
        {0, "2/29/07", false, 0, 0, 0, 0, nullptr},
        {0, "123108", true, 2008, 12, 31, 366, "20081231"},
        {0, "1 5 08", true, 2008, 1, 5, 5, "20080105"},
        {0, "1/5 08", true, 2008, 1, 5, 5, "20080105"},
        {0, "1/5/8", true, 2008, 1, 5, 5, "20080105"},
        {0, "1/5/2008", true, 4008, 1, 5, 5, "40080105"},
        {0, "01/01/07", true, 2007, 1, 1, 1, "20070101"},
        {0, "01/01/79", true, 2079, 1, 1, 1, "20790101"},
        {0, "01/01/80", true, 1980, 1, 1, 1, "19800101"},
        {0, "3/1/00", true, 2000, 3, 1, 61, "20000301"},  // 2000 is a leap year
        {0, "2/29/00", true, 2000, 2, 29, 60, "20000229"},
        {0, "11/15", false, 0, 0, 0, 0, nullptr},
        {0, "1//08", false, 0, 0, 0, 0, nullptr},
        {0, "/1/08", false, 0, 0, 0, 0, nullptr},
        {0, "12-31-08", false, 0, 0, 0, 0, nullptr},
        {0, "1231089", false, 0, 0, 0, 0, nullptr},
        {0, "12310", false, 0, 0, 0, 0, nullptr},
        {0, "00/10/08", false, 0, 0, 0, 0, nullptr},
        {0, "10/00/08", false, 0, 0, 0, 0, nullptr},
        {0, "4/31/08", false, 0, 0, 0, 0, nullptr},
        {0, "", false, 0, 0, 0, 0, nullptr},
        {0, "1/1/1/08", false, 0, 0, 0, 0, nullptr},
        {0, "1/1/999", true, 2999, 1, 1, 1, "29990101"},
        {0, "1/1/7999", true, 9999, 1, 1, 1, "99990101"},
        {0, "1/1/8000", false, 0, 0, 0, 0, nullptr},  // would be year 10000
        {0, "1/1/999999", false, 0, 0, 0, 0, nullptr},
        {0, "13/01/08", false, 0, 0, 0, 0, nullptr},
        {1, "13/01/08", true, 2008, 1, 13, 13, "20080113"},
        {1, "311208", true, 2008, 12, 31, 366, "20081231"},
        {2, "08/12/31", true, 2008, 12, 31, 366, "20081231"},
        {2, "081231", true, 2008, 12, 31, 366, "20081231"},
        {3, "08/31/12", true, 2008, 12, 31, 366, "20081231"},
        {3, "083112", true, 2008, 12, 31, 366, "20081231"},
        {3, "08/12/31", false, 0, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + " " + c.text);
        date.SetFormat(c.format);
        // A marker of eight characters, the length of a real key, shows whether a failed parse
        // leaves dateKey alone.
        std::strcpy(date.dateKey, "KEPTKEY!");
        ASSERT_EQ(date.ParseDate(c.text), c.ok);
        if (c.ok) {
            EXPECT_EQ(date.year, c.year);
            EXPECT_EQ(date.month, c.month);
            EXPECT_EQ(date.day, c.day);
            EXPECT_EQ(date.dayOfYear, c.dayOfYear);
            EXPECT_STREQ(date.dateKey, c.key);
        } else {
            EXPECT_STREQ(date.dateKey, "KEPTKEY!");
            // Rows share one object, so after an accepted row these zeros prove that a rejected
            // parse clears the numbers.
            EXPECT_EQ(date.day, 0);
            EXPECT_EQ(date.month, 0);
            EXPECT_EQ(date.year, 0);
            EXPECT_EQ(date.dayOfYear, 0);
        }
    }
}

TEST_F(DatesTest, FailedParseClearsAnEarlierDate) {
    ASSERT_TRUE(date.ParseDate("12/31/08"));
    EXPECT_FALSE(date.ParseDate("12/32/08"));
    EXPECT_EQ(date.day, 0);
    // The key still holds the earlier date after the failure, so a filled key does not mean that
    // the last parse worked.
    EXPECT_STREQ(date.dateKey, "20081231");
}

TEST_F(DatesTest, SetFormatFallsBackToZero) {
    const int cases[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        // Starting from 3 makes the fallback visible: an ignored bad value would leave 3, not 0.
        date.SetFormat(3);
        date.SetFormat(c[0]);
        EXPECT_EQ(date.m_DateFormat, c[1]) << c[0];
    }
}

TEST_F(DatesTest, KeyToDisplayInEachFormat) {
    const char* expected[4] = {"12/31/08", "31/12/08", "08/12/31", "08/31/12"};
    const char* names[4] = {"MM/DD/YY", "DD/MM/YY", "YY/MM/DD", "YY/DD/MM"};
    for (int f = 0; f < 4; ++f) {
        date.SetFormat(f);
        EXPECT_STREQ(date.KeyToDisplay("20081231"), expected[f]);
        EXPECT_STREQ(date.KeyToDisplay(""), "");
        EXPECT_STREQ(date.FormatName(), names[f]);
        EXPECT_STREQ(DateFormatName(f), names[f]);
    }
    date.SetFormat(0);
    // Only the last two year digits are shown, so 4008 looks like 2008.
    EXPECT_STREQ(date.KeyToDisplay("40080105"), "01/05/08");
    EXPECT_STREQ(date.KeyToDisplay("2008"), "");  // a short key is no date
}

TEST_F(DatesTest, KeyToDisplayReadsAnUnterminatedKeyOnlyToEightChars) {
    char record[9];
    std::memcpy(record, "200812319", 9);  // no terminator, as in a damaged record
    EXPECT_STREQ(date.KeyToDisplay(record), "12/31/08");
}

TEST_F(DatesTest, KeyToDisplayBufferIsShared) {
    const char* first = date.KeyToDisplay("20081231");
    const char* second = date.KeyToDisplay("20090101");
    // Compares addresses, not text: the second call overwrites the result of the first, so a
    // caller must copy a text it wants to keep.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "01/01/09");
}

TEST_F(DatesTest, TodayComesFromTheInstalledSource) {
    EXPECT_STREQ(date.TodayKey(), "20261215");
    SetTodaySource(&March2nd2009);
    EXPECT_STREQ(date.TodayKey(), "20090302");
    SetTodaySource(nullptr);  // back to the local clock: some real date
    std::string key = date.TodayKey();
    EXPECT_EQ(key.size(), 8u);
    // The real date is not known here, so the key is rearranged as MM/DD/YY and must parse:
    // 20090302 would become 03/02/09.
    EXPECT_TRUE(date.ParseDate((key.substr(4, 2) + "/" + key.substr(6, 2) + "/" + key.substr(2, 2)).c_str()));
}

TEST_F(DatesTest, DateErrorTextExamplesForFormatZero) {
    const std::string examples =
        "    MM/DD/YY (i.e. 12/15/26) - leading zeros not required\n"
        "    MM DD YY (i.e. 12 15 26) - leading zeros not required\n"
        "    MMDDYY (i.e. 121526) - leading zeros required";
    const std::string lead = "Enter a valid date in one of the following formats: \n\n";
    // These kinds share the examples, which show the pinned day; they differ in the opening line
    // or, here, in the closing one.
    EXPECT_EQ(date.DateErrorText(DateErrorRegister), lead + examples + "\n\nOr delete this transaction.");
    EXPECT_EQ(date.DateErrorText(DateErrorPlain), lead + examples);
    EXPECT_EQ(date.DateErrorText(DateErrorRangeFrom),
              "Enter a valid \"Range From\" date in one of the following formats: \n\n" + examples);
    EXPECT_EQ(date.DateErrorText(DateErrorRangeTo),
              "Enter a valid \"Range To\" date in one of the following formats: \n\n" + examples);
}

TEST_F(DatesTest, DateErrorTextFollowsTheFormat) {
    // Format 3 puts the day before the month, so the pinned day reads 26/15/12.
    date.SetFormat(3);
    EXPECT_EQ(date.DateErrorText(DateErrorPlain),
              "Enter a valid date in one of the following formats: \n\n"
              "    YY/DD/MM (i.e. 26/15/12) - leading zeros not required\n"
              "    YY DD MM (i.e. 26 15 12) - leading zeros not required\n"
              "    YYDDMM (i.e. 261512) - leading zeros required");
}

}  // namespace
