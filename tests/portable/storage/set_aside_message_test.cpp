/*
 * Checks the message that tells the user which transactions were set aside and why. Records are
 * built with Record and passed to SetAsideMessage, and the whole text is compared, so wording,
 * line breaks and indentation all count. The cases cover singular and plural, the three reasons
 * (dates, amounts, or both as "entries"), and the cut after five listed records.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "storage/set_aside_message.h"

namespace {
// The record starts zeroed, so the key can be copied without its ending zero and an empty key
// leaves the date blank. The year and day stay the same whatever the key says. Key and description
// must fit their fields, as neither copy checks the length.
TransRecord Record(const char* key, const char* description, double payment = 0.0) {
    TransRecord r{};
    std::memcpy(r.dateKey, key, std::strlen(key));
    r.year = 2026;
    r.dayOfYear = 1;
    std::strcpy(r.description, description);
    r.payment = payment;
    return r;
}

TEST(SetAsideMessage, SaysHowManyOfWhatKindAndListsTheFirstFive) {
    const TransRecord old = Record("19791231", "Old deposit");
    const TransRecord undated = Record("", "Note");
    // Its date is a good one, so only the negative payment can be the reason for setting it aside.
    const TransRecord negative = Record("20260105", "Refund", -5.0);
    const struct {
        std::vector<TransRecord> records;
        const char* text;
    } cases[] = {
        {{}, ""},
        {{old},
         "1 transaction has a date Tillory cannot show; it is kept unchanged at the start of the account file, "
         "outside the register and its balances.\n"
         "\n    19791231  Old deposit"},
        {{old, undated},
         "2 transactions have dates Tillory cannot show; they are kept unchanged at the start of the account "
         "file, outside the register and its balances.\n"
         "\n    19791231  Old deposit\n    (no date)  Note"},
        {{negative},
         "1 transaction has an amount Tillory cannot show; it is kept unchanged at the start of the account file, "
         "outside the register and its balances.\n\n    20260105  Refund"},
        {{negative, old},
         "2 transactions have entries Tillory cannot show; they are kept unchanged at the start of the account "
         "file, "
         "outside the register and its balances.\n\n    20260105  Refund\n    19791231  Old deposit"},
        {{old, old, old, old, old, undated, undated},
         "7 transactions have dates Tillory cannot show; they are kept unchanged at the start of the account "
         "file, outside the register and its balances.\n"
         "\n    19791231  Old deposit\n    19791231  Old deposit\n    19791231  Old deposit"
         "\n    19791231  Old deposit\n    19791231  Old deposit\n    and 2 more"},
    };
    // With seven records, five are listed and the rest become "and 2 more".
    for (const auto& c : cases) EXPECT_EQ(SetAsideMessage(c.records), c.text);
}

TEST(SetAsideMessage, StoredBytesAreShownSafely) {
    // The key is split into two literals because a hex escape takes every hex digit after it:
    // written in one piece, \x7f would swallow the 9s. In the message both control bytes become
    // "?" and the tab a space.
    TransRecord odd = Record(
        "20\x01\x7f"
        "9999",
        "tab\there");
    EXPECT_EQ(SetAsideMessage({odd}),
              "1 transaction has a date Tillory cannot show; it is kept unchanged at the start of the "
              "account file, outside the register and its balances.\n\n    20??9999  tab here");
}
}  // namespace
