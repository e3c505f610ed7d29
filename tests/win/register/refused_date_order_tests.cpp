// A re-dated row takes its place in date order, in the list and in the file:
// after a refused date, past a blank row, and when left without a key of its
// own.
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window_commands.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
std::vector<Txn> FourInDecember() {
    return {{"20261202", "", "A", 1.0, 0.0, false},
            {"20261203", "", "B", 2.0, 0.0, false},
            {"20261204", "", "C", 3.0, 0.0, false},
            {"20261204", "", "D", 4.0, 0.0, false}};
}

// The dates in the file, blank rows left out when datedOnly.
std::vector<std::string> FileDates(const std::vector<TransRecord>& records, bool datedOnly = false) {
    std::vector<std::string> dates;
    for (const TransRecord& r : records)
        if (!datedOnly || r.dateKey[0]) dates.push_back(std::string(r.dateKey, strnlen(r.dateKey, 8)));
    return dates;
}

std::vector<std::string> ListDates() {
    std::vector<std::string> dates;
    for (TransNode* n = TestLedger().head; n; n = n->next)
        if (n->record.dateKey[0]) dates.push_back(std::string(n->record.dateKey, strnlen(n->record.dateKey, 8)));
    return dates;
}
}  // namespace

class RefusedDateOrderTest : public GridTest {
protected:
    void Retype(const char* text) {
        SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
        Type(text);
    }
};

TEST_F(RefusedDateOrderTest, ARefusedDateCorrectedLeavesTheListAndTheFileInDateOrder) {
    struct Case {
        const char* leave;  // how the row is left after the correction
        const char* corrected;
    };
    const Case cases[] = {{"Down", "12/03/26"},
                          {"Ctrl+End", "12/03/26"},
                          {"Down", "12/05/26"},
                          {"Ctrl+End", "12/05/26"},
                          {"Up", "12/05/26"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.leave) + " " + c.corrected);
        OpenAccount(FourInDecember());
        Click(1, DATE_FLD);
        ASSERT_EQ(FocusRow(), 1);
        Retype("13/45/26");
        Key(VK_DOWN);
        ASSERT_EQ(answerer_.Boxes().size(), 1u);
        EXPECT_EQ(FocusRow(), 1);
        EXPECT_EQ(FocusField(), DATE_FLD);
        Retype(c.corrected);
        std::string leave = c.leave;
        if (leave == "Down") Key(VK_DOWN);
        else if (leave == "Up") Key(VK_UP);
        else Command(CmdLastTransaction);
        EXPECT_EQ(answerer_.Boxes().size(), 1u);
        // A guarded command saves whatever is still typed.
        Command(CmdViewAll);
        std::vector<std::string> expected =
            std::string(c.corrected) == "12/03/26"
                ? std::vector<std::string>{"20261202", "20261203", "20261204", "20261204"}
                : std::vector<std::string>{"20261202", "20261204", "20261204", "20261205"};
        EXPECT_EQ(ListDates(), expected);
        EXPECT_FALSE(TestLedger().Modified());
        EXPECT_EQ(FileDates(SavedRecords()), expected);
    }
}

// A blank row left in the middle (New Transaction's, kept by the loader where
// it stands) must not stop a dated row from moving up past it.
TEST_F(RefusedDateOrderTest, AnEarlierDateMovesUpPastABlankRowInTheMiddle) {
    struct Case {
        const char* typed;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"12/01/26", {"20261201", "20261202", "20261203", "20261204"}},
        {"12/03/26", {"20261202", "20261203", "20261203", "20261204"}},
        {"12/05/26", {"20261202", "20261203", "20261204", "20261205"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenAccount({{"20261202", "", "A", 1.0, 0.0, false},
                     {"20261203", "", "B", 2.0, 0.0, false},
                     {"", "", "", 0.0, 0.0, false},
                     {"20261204", "", "C", 3.0, 0.0, false}});
        ASSERT_EQ(FocusRow(), 3);
        Key(VK_DOWN);  // the new row under C
        ASSERT_EQ(FocusRow(), 4);
        Type(c.typed);
        Key(VK_TAB);
        Type("E");
        Key(VK_DOWN);
        EXPECT_TRUE(answerer_.Boxes().empty());
        EXPECT_EQ(ListDates(), c.expected);
        EXPECT_FALSE(TestLedger().Modified());
        EXPECT_EQ(FileDates(SavedRecords(), true), c.expected);
    }
}

// A click just under the last transaction (which acts as Down from the last
// row) and the thumb released on a short register both leave the row without
// a key of its own: the row re-dated before must still take its place.
TEST_F(RefusedDateOrderTest, ARowReDatedThenLeftWithoutAKeyOfItsOwnTakesItsPlace) {
    struct Case {
        const char* name;
        std::vector<Txn> txns;
        int row;
        const char* typed;  // nullptr: Insert Date (today is 03/15/24)
        bool thumb;         // else a click under the last transaction
        std::vector<std::string> expected;
    };
    const std::vector<Txn> inMarch = {{"20240310", "", "A", 1.0, 0.0, false},
                                      {"20240311", "", "B", 2.0, 0.0, false},
                                      {"20240320", "", "C", 3.0, 0.0, false},
                                      {"20240321", "", "D", 4.0, 0.0, false}};
    const std::vector<Txn> blankInTheMiddle = {{"20240310", "", "A", 1.0, 0.0, false},
                                               {"", "", "", 0.0, 0.0, false},
                                               {"20240311", "", "B", 2.0, 0.0, false},
                                               {"20240320", "", "C", 3.0, 0.0, false}};
    const std::vector<std::string> later = {"20240311", "20240320", "20240321", "20240325"};
    const std::vector<std::string> earlier = {"20240301", "20240310", "20240311", "20240321"};
    const std::vector<std::string> today = {"20240311", "20240315", "20240320", "20240321"};
    const Case cases[] = {
        {"later, typed, click", inMarch, 0, "03/25/24", false, later},
        {"earlier, typed, click", inMarch, 2, "03/01/24", false, earlier},
        {"later, Insert Date, click", inMarch, 0, nullptr, false, today},
        {"blank, Insert Date, click", blankInTheMiddle, 1, nullptr, false,
         {"20240310", "20240311", "20240315", "20240320"}},
        {"later, typed, thumb", inMarch, 0, "03/25/24", true, later},
        {"earlier, typed, thumb", inMarch, 2, "03/01/24", true, earlier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(c.txns, true);
        Click(c.row, DATE_FLD);
        ASSERT_EQ(FocusRow(), c.row);
        if (c.typed) Retype(c.typed);
        else Command(CmdInsertDate);
        if (c.thumb) Scroll(SB_THUMBPOSITION, 3);
        else Click(4, DESCRIPTION_FLD);
        EXPECT_TRUE(answerer_.Boxes().empty());
        // The thumb's row, or the new row under the last transaction.
        EXPECT_EQ(FocusRow(), c.thumb ? 3 : 4);
        EXPECT_EQ(ListDates(), c.expected);
        Command(CmdViewAll);
        EXPECT_FALSE(TestLedger().Modified());
        EXPECT_EQ(FileDates(SavedRecords(), true), c.expected);
    }
}
