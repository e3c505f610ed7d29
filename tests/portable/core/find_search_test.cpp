/*
 * Tests the text search over the register's transactions. A FindSearch object keeps the find text,
 * its options and the position where the next search starts; FindNext walks the list from there
 * and returns a hit with transaction, field and character range, plus the number of passes it
 * needed. The fixture offers two ways in: FoundFromTop starts over for each text, while Next and
 * NextHit continue behind the previous hit. The free functions for field text and whole words are
 * also tested directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/dates.h"
#include "core/find_search.h"
#include "portable/core/register_test_support.h"

namespace {

using Hit = std::tuple<int, int, int>;  // transaction, field, match start

class FindSearchTest : public ::testing::Test {
protected:
    // The date format is global state and one test leaves it changed, so it is put back here or
    // later tests would see other date texts.
    void TearDown() override { g_Date.SetFormat(0); }

    // Find Next as the main window runs it: resume behind the last hit.
    FindSearch::Outcome Next() {
        // FindNext alone does not prepare the following search. Without the SetStart below at the
        // end of the match, the same place could be found again and the tests that step through
        // hits would not advance.
        auto outcome = search.FindNext(reg.head, reg.currentView, account);
        if (outcome.hit.found) search.SetStart(outcome.hit.transaction, outcome.hit.field, outcome.hit.matchEnd);
        return outcome;
    }
    Hit NextHit() {
        auto outcome = Next();
        // No real hit has a transaction of -1, so a miss can never equal an expected position.
        if (!outcome.hit.found) return Hit{-1, -1, -1};
        return Hit{outcome.hit.transaction, outcome.hit.field, outcome.hit.matchStart};
    }
    // Besides the result, this leaves the position of the match in search.field, matchStart and
    // matchEnd, which the callers read afterwards. The options matchCase and wholeWord stay as the
    // test set them.
    bool FoundFromTop(const std::string& text) {
        search.findText = text;
        search.Reset(account);
        return search.FindNext(reg.head, reg.currentView, account).hit.found;
    }

    Register reg;
    FindSearch search;
    std::string account = "C:\\CKdata\\Home.CKB";
};

TEST_F(FindSearchTest, MatchCase) {
    Append(reg, "01/01/08", "", "ABC Market", 12.0);
    EXPECT_TRUE(FoundFromTop("abc"));
    EXPECT_EQ(search.field, 3);
    search.matchCase = true;
    EXPECT_FALSE(FoundFromTop("abc"));
    EXPECT_TRUE(FoundFromTop("ABC"));
}

TEST_F(FindSearchTest, WholeWordInDescriptions) {
    struct Case {
        const char* description;
        const char* find;
        int matchStart;  // -1: not found
    };
    // A blocked occurrence must not end the search: in "Banking at Bank" the match at 0 is
    // followed by a letter, so the one at 11 is taken. Only an end of the find text that is itself
    // a word character is tested against its neighbour: "-12" may follow the "a" in "a-12 b", but
    // in "a-123" its final 2 runs into the 3.
    const Case cases[] = {
        {"State Bank.", "Bank", 6},
        {"Banking", "Bank", -1},
        {"Bank", "Bank", 0},
        {"My Bank", "Bank", 3},
        {"Banking at Bank", "Bank", 11},
        {"Banking-Bank", "bank", 8},
        {"x-12", "-12", 1},
        {"a-12 b", "-12", 1},
        {"a-123", "-12", -1},
        {"1 2-x", "2-", 2},  // a find text ending in a non-word character is never blocked at the end
        {"12-", "2-", -1},
        {"Bank's", "Bank", 0},
    };
    search.wholeWord = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.description) + " / " + c.find);
        reg.ClearRegister();
        Append(reg, "01/01/08", "", c.description, 12.0);
        bool found = FoundFromTop(c.find);
        EXPECT_EQ(found, c.matchStart >= 0);
        if (found) {
            EXPECT_EQ(search.field, 3);
            EXPECT_EQ(search.matchStart, c.matchStart);
            // matchEnd is exclusive: "Bank" in "State Bank." starts at 6 and ends at 10.
            EXPECT_EQ(search.matchEnd, c.matchStart + static_cast<int>(std::string(c.find).size()));
        }
    }
    // With the option off, the "Banking" refused above is a match again.
    search.wholeWord = false;
    reg.ClearRegister();
    Append(reg, "01/01/08", "", "Banking", 12.0);
    EXPECT_TRUE(FoundFromTop("Bank"));
}

TEST_F(FindSearchTest, WholeWordTestOnTheUnchangedText) {
    EXPECT_TRUE(IsWholeWordMatch("State Bank.", 6, "Bank"));
    EXPECT_FALSE(IsWholeWordMatch("Banking", 0, "Bank"));
    EXPECT_FALSE(IsWholeWordMatch("xBank", 1, "Bank"));
    EXPECT_TRUE(IsWholeWordMatch("x-12", 1, "-12"));
    EXPECT_TRUE(IsWholeWordMatch("Bank", 0, "Bank"));
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the B and a of "Bank" would become part of the escape.
    EXPECT_TRUE(
        IsWholeWordMatch("\xe9"
                         "Bank",
                         1, "Bank"));  // not a C-locale letter
}

TEST_F(FindSearchTest, AmountsAreMatchedInTheirFormattedText) {
    Append(reg, "01/01/08", "", "rent", 1000.0);
    EXPECT_TRUE(FoundFromTop("1,000"));
    EXPECT_EQ(search.field, 4);
    EXPECT_EQ(search.matchStart, 0);
    // The shown text is "1,000.00", and its comma breaks up the run of digits searched for here.
    EXPECT_FALSE(FoundFromTop("1000"));
    EXPECT_TRUE(FoundFromTop("0.00"));  // the empty-looking deposit
    EXPECT_EQ(search.field, 4);         // "1,000.00" holds it first
    reg.ClearRegister();
    Append(reg, "01/01/08", "", "salary", 0, 2500.5);
    EXPECT_TRUE(FoundFromTop("0.00"));
    // The unused payment is formatted as "0.00" too, and field 4 is visited before the deposit in
    // field 5.
    EXPECT_EQ(search.field, 4);
    EXPECT_TRUE(FoundFromTop("2,500.50"));
    EXPECT_EQ(search.field, 5);
}

TEST_F(FindSearchTest, DatesInTheCurrentFormat) {
    Append(reg, "12/31/08", "", "new year's eve");
    EXPECT_TRUE(FoundFromTop("12/31"));
    EXPECT_EQ(search.field, 1);
    // The record is left alone; only the format changes, so the same date is now searched as
    // 31/12/08 and below as 08/12/31.
    g_Date.SetFormat(1);
    EXPECT_FALSE(FoundFromTop("12/31"));
    EXPECT_TRUE(FoundFromTop("31/12/08"));
    g_Date.SetFormat(2);
    EXPECT_TRUE(FoundFromTop("08/12/31"));
}

TEST_F(FindSearchTest, CurrentViewSkipsReconciledAndCountsOnlyVisible) {
    Append(reg, "01/01/08", "", "OPENING BALANCE target", 0, 100, true);
    Append(reg, "01/02/08", "", "first");
    Append(reg, "01/03/08", "", "reconciled target", 5, 0, true);
    Append(reg, "01/04/08", "", "outstanding target");
    search.findText = "target";
    // Transaction numbers count visible rows in this view: "first" is 0 and "outstanding target"
    // is 1, although the latter is the fourth record in the list.
    EXPECT_EQ(NextHit(), Hit(1, 3, 12));
    EXPECT_EQ(NextHit(), Hit(1, 3, 12));  // the only visible one: wraps onto itself
    reg.currentView = false;
    // The stored position belongs to the numbering of the other view, so the search is started
    // over before all four records are counted.
    search.Reset(account);
    EXPECT_EQ(NextHit(), Hit(0, 3, 16));
    EXPECT_EQ(NextHit(), Hit(2, 3, 11));
    EXPECT_EQ(NextHit(), Hit(3, 3, 12));
}

TEST_F(FindSearchTest, VisitsFieldsInOrderAndWrapsSilently) {
    Append(reg, "01/05/08", "5", "5 apples 5", 5.0);  // date, num, description twice, payment
    Append(reg, "01/07/08", "", "none");
    Append(reg, "01/06/08", "", "pears", 0, 15.0);
    search.findText = "5";
    search.SetStart(0, 1, 0);
    const std::vector<Hit> expected = {
        {0, 1, 4}, {0, 2, 0}, {0, 3, 0}, {0, 3, 9}, {0, 4, 0}, {2, 5, 1}, {0, 1, 4}, {0, 2, 0},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        auto outcome = Next();
        ASSERT_TRUE(outcome.hit.found);
        EXPECT_EQ(Hit(outcome.hit.transaction, outcome.hit.field, outcome.hit.matchStart), expected[i]);
        // The sixth hit lies in the last transaction, so the search with i == 6 runs off the end
        // and needs a second pass to reach transaction 0. The search after it starts there and is
        // back to one pass.
        EXPECT_EQ(outcome.passes, i == 6 ? 2 : 1);  // the wrap is the second pass
    }
}

TEST_F(FindSearchTest, NotFoundAfterTwoPasses) {
    Append(reg, "01/05/08", "1", "a");
    Append(reg, "01/06/08", "2", "b");
    search.findText = "zzz";
    // Starting in the middle shows that a miss is reported only after the part before the start
    // has been covered as well.
    search.SetStart(1, 3, 0);
    auto outcome = Next();
    EXPECT_TRUE(outcome.searched);
    EXPECT_FALSE(outcome.hit.found);
    EXPECT_EQ(outcome.passes, 2);
    // A text behind the start is found on the second pass.
    search.findText = "a";
    search.SetStart(1, 1, 0);
    outcome = Next();
    EXPECT_TRUE(outcome.hit.found);
    EXPECT_EQ(outcome.passes, 2);
    EXPECT_EQ(outcome.hit.transaction, 0);
}

TEST_F(FindSearchTest, EmptyListDoesNothing) {
    search.findText = "a";
    // A null head is an empty list: nothing is searched, no pass is counted and the search does
    // not record a view.
    auto outcome = search.FindNext(nullptr, true, account);
    EXPECT_FALSE(outcome.searched);
    EXPECT_EQ(outcome.passes, 0);
    EXPECT_EQ(search.searchView, -1);
}

TEST_F(FindSearchTest, EmptyFindTextNeverMatches) {
    Append(reg, "01/05/08", "1", "a");
    // An empty string is contained in any text at any position, so it needs a rule of its own to
    // count as not found.
    EXPECT_FALSE(FoundFromTop(""));
}

TEST_F(FindSearchTest, StartFields) {
    Append(reg, "01/05/08", "", "x only here");
    Append(reg, "01/06/08", "", "other");
    search.findText = "x";
    // The R column means the Date field from its beginning.
    search.SetStart(0, 0, 3);
    EXPECT_EQ(search.field, 1);
    EXPECT_EQ(search.matchStart, -1);
    EXPECT_EQ(NextHit(), Hit(0, 3, 0));
    // A start in the Balance field skips the rest of that transaction.
    search.SetStart(0, 6, 0);
    // The only "x" is in the description of transaction 0. Since the start lies behind that field,
    // the hit comes from the second pass, after transaction 1 has been tried.
    auto outcome = Next();
    EXPECT_TRUE(outcome.hit.found);
    EXPECT_EQ(outcome.passes, 2);
    // A caret beyond the text's end finds nothing there and moves on.
    search.SetStart(0, 3, 200);
    outcome = Next();
    EXPECT_TRUE(outcome.hit.found);
    EXPECT_EQ(outcome.passes, 2);
}

TEST_F(FindSearchTest, AnotherAccountStartsFromTheFirstTransaction) {
    Append(reg, "01/05/08", "", "target");
    Append(reg, "01/06/08", "", "target");
    search.findText = "target";
    search.SetStart(0, 1, 0);
    EXPECT_EQ(NextHit(), Hit(0, 3, 0));
    search.SetStart(1, 1, 0);
    // Changing the account makes the start at transaction 1 void. Without that the hit would be in
    // transaction 1, as both descriptions contain the text.
    account = "C:\\CKdata\\Other.CKB";
    EXPECT_EQ(NextHit(), Hit(0, 3, 0));
    EXPECT_EQ(search.searchAccount, account);
    // After a change of view the start set for this search is kept.
    reg.currentView = false;
    // A changed view, unlike a changed account, does not void a start that was set explicitly, so
    // transaction 1 is the one found.
    search.SetStart(1, 1, 0);
    EXPECT_EQ(NextHit(), Hit(1, 3, 0));
}

TEST(FindFieldText, FieldsAsTheRegisterShowsThem) {
    TransRecord r;
    FillRecord(r, "12/31/08", "ATM", "cash", 1234.5, 0);
    EXPECT_EQ(FindFieldText(r, 1), "12/31/08");
    EXPECT_EQ(FindFieldText(r, 2), "ATM");
    EXPECT_EQ(FindFieldText(r, 3), "cash");
    EXPECT_EQ(FindFieldText(r, 4), "1,234.50");
    EXPECT_EQ(FindFieldText(r, 5), "0.00");
    // The balance is not part of the record, so field 6 gives an empty text.
    EXPECT_EQ(FindFieldText(r, 6), "");
    TransRecord blank{};
    EXPECT_EQ(FindFieldText(blank, 1), "");
    // Damaged record texts without terminators stay inside their fields.
    std::memset(r.number, 'N', sizeof r.number);
    std::memset(r.description, 'D', sizeof r.description);
    EXPECT_EQ(FindFieldText(r, 2), std::string(5, 'N'));
    EXPECT_EQ(FindFieldText(r, 3), std::string(90, 'D'));
}

}  // namespace
