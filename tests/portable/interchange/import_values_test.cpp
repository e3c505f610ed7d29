// Dates and amounts as bank files write them.
#include <gtest/gtest.h>

#include "core/dates.h"
#include "interchange/code_page.h"
#include "interchange/date_order.h"
#include "interchange/import_values.h"

// Runs tables of dates and amounts as banks write them through the import readers, each line
// giving the text, how to read it and the expected key or cents. Dates are tried one at a time,
// with the account's format as the tie-breaker, and then as a whole file, where one order is
// decided first and each date must fit it. Amounts are tried with the mark left to the reader and
// with the mark given. Code page conversion and day counting are checked in between.
TEST(ImportDate, TheUsualFormsAndTheAccountsFormatWhenAmbiguous) {
    // Formats 0 to 3 stand for month-day-year, day-month-year, year-month-day and year-day-month.
    // They settle only what the text leaves open: 01/05/2008 is 5 January in 0 and 2 but 1 May in
    // 1 and 3, while 31/12/2008 reads one way in format 0 too. Two-digit years run from 1980 to
    // 2079, so 99 is 1999 and 08 is 2008, and a written-out year outside that span is refused.
    struct Case {
        const char* text;
        int format;
        const char* key;  // "" = refused
    } cases[] = {
        {"2008-12-31", 0, "20081231"},
        {"20081231", 1, "20081231"},
        {"20081231120000.000[-5:EST]", 0, "20081231"},
        {"2008-12-31T10:00:00", 0, "20081231"},
        {"12/31/2008", 0, "20081231"},
        {"12/31/2008", 1, "20081231"},  // 31 cannot be a month
        {"31/12/2008", 0, "20081231"},
        {"12/31'08", 0, "20081231"},
        {" 1/ 5'08", 0, "20080105"},
        {" 1/ 5'08", 1, "20080501"},
        {"01/05/2008", 0, "20080105"},
        {"01/05/2008", 1, "20080501"},
        {"01/05/2008", 2, "20080105"},
        {"01/05/2008", 3, "20080501"},
        {"12/31/99", 0, "19991231"},
        {"12/31/08", 0, "20081231"},
        {"31.12.2008", 1, "20081231"},
        {"2008/12/31", 0, "20081231"},
        {"02/29/2008", 0, "20080229"},
        {"02/29/2009", 0, ""},
        {"13/13/2008", 0, ""},
        {"2008-13-01", 0, ""},
        {"yesterday", 0, ""},
        {"", 0, ""},
        {"12/31", 0, ""},
        {"1/2/3/4", 0, ""},
        {"12/31/20081", 0, ""},
        {"2008-12-31x", 0, ""},
        // Two-digit years in an account whose dates begin with the year.
        {"08/12/31", 2, "20081231"},
        {"08/31/12", 3, "20081231"},
        {"26-01-15", 2, "20260115"},
        {"12/31/08", 2, "20081231"},  // a year-first reading is impossible
        {"12/31'08", 2, "20081231"},  // the apostrophe marks the year
        // Only the years a two-digit year can name: anything else could not be
        // shown, typed again, or loaded back from the saved account.
        {"12/31/1979", 0, ""},
        {"1975-06-01", 0, ""},
        {"01/01/1980", 0, "19800101"},
        {"2079-12-31", 0, "20791231"},
        {"2080-01-01", 0, ""},
        {"01/01/2999", 0, ""},
    };
    for (const Case& c : cases) {
        std::string key;
        bool ok = ReadImportDate(c.text, c.format, key);
        EXPECT_EQ(ok ? key : std::string(), c.key) << c.text << " format " << c.format;
        // Whatever is accepted must be a date the account loader takes back.
        if (ok) {
            EXPECT_NE(DayOfYearOfKey(key.c_str()), 0) << c.text;
        }
    }
}

TEST(ImportAmount, SignsSeparatorsAndWhatIsNotAnAmount) {
    // A comma groups thousands here, so 12,34 is refused instead of being read as 12.34. Halves
    // round away from zero: -1.235 becomes -124 cents. A number too large is not refused but held
    // at 99999999999999900 cents.
    struct Case {
        const char* text;
        bool ok;
        long long cents;
    } cases[] = {
        {"12.34", true, 1234},     {"-12.34", true, -1234},  {"+5", true, 500},
        {"1,234.5", true, 123450}, {"(20.00)", true, -2000}, {"$7.10", true, 710},
        {"-$7.10", true, -710},    {".5", true, 50},         {"3.", true, 300},
        {" 42.00 ", true, 4200},   {"1.230", true, 123},     {"99999999999999999999", true, 99999999999999900LL},
        {"1.234", true, 123},      {"12,34", false, 0},      {"1,2345.00", false, 0},
        {"abc", false, 0},         {"", false, 0},           {"-", false, 0},
        {"1e5", false, 0},         {"1.2.3", false, 0},      {"-1.235", true, -124},
    };
    for (const Case& c : cases) {
        long long cents = 0;
        bool ok = ReadImportAmount(c.text, cents);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok && c.ok) {
            EXPECT_EQ(cents, c.cents) << c.text;
        }
    }
}

TEST(ImportText, Utf8BecomesTheCodePageAndDayNumbersCount) {
    // The literal is split after \xAC because a hex escape takes in each hex digit that follows,
    // and the 5 would become part of it. The last character has three bytes but no place in the
    // code page, and gives a single question mark.
    EXPECT_EQ(Utf8ToCp1252("Caf\xC3\xA9 \xE2\x82\xAC"
                           "5 \xE4\xB8\xAD"),
              "Caf\xE9 \x80"
              "5 ?");
    EXPECT_EQ(Utf8ToCp1252("\xEF\xBB\xBFplain"), "plain");
    EXPECT_EQ(Utf8ToCp1252("bad \xC3"), "bad ?");
    EXPECT_EQ(DayNumber("20090101") - DayNumber("20081231"), 1);
    // 2008 is a leap year, so 29 February lies between the two.
    EXPECT_EQ(DayNumber("20080301") - DayNumber("20080228"), 2);
}

TEST(ImportAmount, EitherDecimalMarkAndRoundingToCents) {
    // The mark is given, so the other sign can only group digits: 1.234,56 is an amount with ','
    // and refused with '.'. The rounded flag is set only when something is lost: 0.125 is 12.5
    // cents and becomes 13, while 2.50000 drops nothing but zeros. Two signs at once, as in -5- or
    // (-5), are refused.
    struct Case {
        const char* text;
        char mark;
        bool ok;
        long long cents;
        bool rounded;
    } cases[] = {
        {"1 234,56", ',', true, 123456, false},
        {"1.234.567,89", ',', true, 123456789, false},
        {"200,00-", ',', true, -20000, false},
        {"(1.234,56)", ',', true, -123456, false},
        {"\x80 5,00", ',', true, 500, false},
        {"1'234.50", '.', true, 123450, false},
        {"115.8331", '.', true, 11583, true},
        {"0.125", '.', true, 13, true},
        {"-0,005", ',', true, -1, true},
        {"2.50000", '.', true, 250, false},
        {"12,34", '.', false, 0, false},
        {"1,2345.00", '.', false, 0, false},
        {"1.234,56", '.', false, 0, false},
        {"1234 56", ',', false, 0, false},
        {"-5-", '.', false, 0, false},
        {"(-5)", '.', false, 0, false},
        {",", ',', false, 0, false},
        {"1.2.3", ',', false, 0, false},
        {"0.125", ',', false, 0, false},
        {"-0,125", '.', false, 0, false},
    };
    for (const Case& c : cases) {
        long long cents = 0;
        bool rounded = false;
        const bool ok = ReadAmountWithMark(c.text, c.mark, cents, rounded);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (ok && c.ok) {
            EXPECT_EQ(cents, c.cents) << c.text;
            EXPECT_EQ(rounded, c.rounded) << c.text;
        }
    }
}

// The decision QIF dates are read with too (" 1/ 5'08").
TEST(ImportDate, OneOrderForAllTheDatesOfAFile) {
    // One date is enough to decide for the file: 13/ 5 cannot begin with a month, so the order is
    // 1 even in an account of format 0. With no such date, or none that can be read, the account's
    // format is kept and told is false.
    struct Case {
        std::vector<std::string> dates;
        int account, order;
        bool told;
    } cases[] = {
        {{" 1/ 5'08", "13/ 5'08"}, 0, 1, true},
        {{" 1/ 5'08", " 5/13'08"}, 1, 0, true},
        {{" 1/ 5'08"}, 1, 1, false},
        {{"2008/01/05", "2008/01/31"}, 1, 2, true},  // the year written out: month after it
        {{}, 3, 3, false},
        {{"soon", "later"}, 2, 2, false},
    };
    for (const Case& c : cases) {
        const DateOrder order = DecideDateOrder(c.dates, c.account);
        EXPECT_EQ(order.dateFormat, c.order) << c.dates.size() << " dates, account " << c.account;
        EXPECT_EQ(order.toldByFile, c.told) << c.dates.size() << " dates, account " << c.account;
    }
    std::string key;
    EXPECT_TRUE(ReadImportDateInOrder("13/ 5'08", 1, key));
    EXPECT_EQ(key, "20080513");
    // The date is not turned round to make it fit, as ReadImportDate would do with it; once the
    // file has an order, a date outside it is a problem to report.
    EXPECT_FALSE(ReadImportDateInOrder("13/ 5'08", 0, key));
    EXPECT_EQ(DateInOrderProblem("13/05/2008", 0),
              "the date \"13/05/2008\" does not fit the order of the file's other dates (month, day, year).");
}
