// Dates and amounts as bank files write them.
#include <gtest/gtest.h>

#include "core/dates.h"
#include "interchange/code_page.h"
#include "interchange/import_values.h"

TEST(ImportDate, TheUsualFormsAndTheAccountsFormatWhenAmbiguous) {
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
    EXPECT_EQ(Utf8ToCp1252("Caf\xC3\xA9 \xE2\x82\xAC"
                           "5 \xE4\xB8\xAD"),
              "Caf\xE9 \x80"
              "5 ?");
    EXPECT_EQ(Utf8ToCp1252("\xEF\xBB\xBFplain"), "plain");
    EXPECT_EQ(Utf8ToCp1252("bad \xC3"), "bad ?");
    EXPECT_EQ(DayNumber("20090101") - DayNumber("20081231"), 1);
    EXPECT_EQ(DayNumber("20080301") - DayNumber("20080228"), 2);
}
