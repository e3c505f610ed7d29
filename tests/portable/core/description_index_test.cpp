/*
 * Checks the completion of a typed beginning to a whole earlier description, together with the
 * amounts last used with it. Every test fills a Register, hands its head to Rebuild, and then asks
 * Complete. One test goes on adding single records with Note, which count as newer than everything
 * rebuilt before them. The last test compares the answers with a linear scan of the same list.
 */
#include "core/description_index.h"

#include <gtest/gtest.h>

#include <string>

#include "portable/core/register_test_support.h"

namespace {
std::string Completed(const DescriptionIndex& index, const char* typed) {
    const DescriptionEntry* entry = index.Complete(typed);
    return entry ? entry->text : "(none)";
}
}  // namespace

TEST(DescriptionIndex, MostRecentMatchIgnoringCase) {
    Register reg;
    Append(reg, "01/02/26", "", "Coffee Shop", 4.5);
    Append(reg, "01/03/26", "", "Corner Store", 12.0);
    Append(reg, "01/04/26", "", "coffee beans", 9.0);
    Append(reg, "01/05/26", "", "Salary", 0.0, 2000.0);
    DescriptionIndex index;
    index.Rebuild(reg.head);
    EXPECT_EQ(Completed(index, "co"), "coffee beans");  // the later of the three
    EXPECT_EQ(Completed(index, "COF"), "coffee beans");
    EXPECT_EQ(Completed(index, "Coffee S"), "Coffee Shop");
    EXPECT_EQ(Completed(index, "cor"), "Corner Store");
    EXPECT_EQ(Completed(index, "s"), "Salary");
    EXPECT_EQ(Completed(index, "x"), "(none)");
    EXPECT_EQ(Completed(index, ""), "(none)");
    EXPECT_EQ(Completed(index, "coffee shopping"), "(none)");
    // The result is dereferenced without a null check, which relies on the beginning having a
    // match; a miss here would crash the test instead of failing it.
    EXPECT_DOUBLE_EQ(index.Complete("sal")->deposit, 2000.0);
    EXPECT_DOUBLE_EQ(index.Complete("coffee s")->payment, 4.5);
}

TEST(DescriptionIndex, SameDescriptionTakesTheLatestAmountsAndCase) {
    Register reg;
    Append(reg, "01/02/26", "", "Rent", 800.0);
    Append(reg, "02/02/26", "", "RENT", 850.0);
    Append(reg, "01/15/26", "", "", 1.0);  // no description: not indexed
    DescriptionIndex index;
    index.Rebuild(reg.head);
    EXPECT_EQ(index.Size(), 1u);
    EXPECT_EQ(Completed(index, "r"), "RENT");
    EXPECT_DOUBLE_EQ(index.Complete("r")->payment, 850.0);
}

TEST(DescriptionIndex, ACommittedRecordIsTheMostRecentAcrossMerges) {
    Register reg;
    Append(reg, "01/02/26", "", "Gas Station", 30.0);
    Append(reg, "01/03/26", "", "Groceries", 50.0);
    DescriptionIndex index;
    index.Rebuild(reg.head);
    TransRecord record;
    FillRecord(record, "12/01/25", "", "Gas Station", 31.0);  // an older date, typed now
    index.Note(record);
    EXPECT_EQ(Completed(index, "g"), "Gas Station");
    EXPECT_DOUBLE_EQ(index.Complete("g")->payment, 31.0);
    // Enough notes to force merges: the order of noting still decides.
    for (int i = 0; i < 1000; ++i) {
        // The counter doubles as the payment, so the amount tells which note won. Odd values go to
        // Groceries and even ones to Gas Station; the last are 999 and 998.
        FillRecord(record, "01/04/26", "", i % 2 ? "Groceries" : "Gas Station", i);
        index.Note(record);
    }
    EXPECT_EQ(Completed(index, "g"), "Groceries");
    EXPECT_DOUBLE_EQ(index.Complete("g")->payment, 999.0);
    EXPECT_DOUBLE_EQ(index.Complete("gas")->payment, 998.0);
    EXPECT_EQ(index.Size() >= 2u, true);
    index.Clear();
    EXPECT_EQ(Completed(index, "g"), "(none)");
}

TEST(DescriptionIndex, AgreesWithAPlainScan) {
    // Many keys sharing beginnings, with bytes above 0x7F: the range search
    // must give what a scan of the list gives.
    Register reg;
    const char* words[] = {"a", "ab", "abc", "b", "\xE9t\xE9", "\xFF\xFF", "\xFF", "Ab", "zz"};
    for (int i = 0; i < 300; ++i) {
        // Stepping by 7 through 9 words reaches each word in turn, and with the suffix from i % 13
        // a text comes back after 117 rows. The 300 rows therefore hold repeated texts, told apart
        // by their payment i.
        std::string text = std::string(words[(i * 7) % 9]) + std::to_string(i % 13);
        Append(reg, "01/02/26", "", text.c_str(), i);
    }
    DescriptionIndex index;
    index.Rebuild(reg.head);
    // "q" begins none of the words and so takes the null branch below, while "A" must behave like
    // "a".
    const char* prefixes[] = {"a", "ab", "abc1", "b", "\xE9", "\xFF", "\xFF\xFF", "z", "q", "A"};
    for (const char* prefix : prefixes) {
        const TransNode* expected = nullptr;
        std::string key = DescriptionKey(prefix);
        // The scan does not stop at the first match: later nodes overwrite earlier ones, so it
        // ends with the match nearest the tail, which Rebuild treats as the most recent.
        for (const TransNode* n = reg.head; n; n = n->next)
            if (DescriptionKey(n->record.description).compare(0, key.size(), key) == 0) expected = n;
        const DescriptionEntry* got = index.Complete(prefix);
        if (!expected) {
            EXPECT_EQ(got, nullptr) << prefix;
        } else {
            // This has to be an ASSERT because the next checks read through the pointer.
            ASSERT_NE(got, nullptr) << prefix;
            EXPECT_EQ(got->text, expected->record.description) << prefix;
            EXPECT_DOUBLE_EQ(got->payment, expected->record.payment) << prefix;
        }
    }
}
