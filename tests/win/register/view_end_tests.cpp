// Ctrl+Home and Ctrl+End: the first and the last transaction of the view,
// through the same row checks as the scroll thumb.
#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
constexpr int CmdFirst = 1052, CmdLast = 1053;
}  // namespace

TEST_F(GridTest, CtrlHomeAndCtrlEndGoToTheEndsOfTheView) {
    struct Case {
        const char* name;
        int count;
        // A page holds 18 transactions. With 40, T39 sits in row 17 when the top is 39 - 17 = 22;
        // with 18 or fewer the top stays 0 and the last row is count - 1.
        int lastTop, lastRow;  // after Ctrl+End
    } cases[] = {
        {"40 transactions", 40, 22, 17},
        {"18 transactions", 18, 0, 17},
        {"5 transactions", 5, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(c.count), true);
        // The start is neither in row 0 nor in the Date field, so the checks below show that the
        // command changes both.
        TestGrid().FocusCell(2, DESCRIPTION_FLD);
        Command(CmdFirst);
        EXPECT_EQ(TestRows().topIndex, 0);
        EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T0");
        EXPECT_EQ(FocusRow(), 0);
        EXPECT_EQ(FocusField(), DATE_FLD);
        Command(CmdLast);
        EXPECT_EQ(TestRows().topIndex, c.lastTop);
        EXPECT_EQ(FocusRow(), c.lastRow);
        EXPECT_EQ(FocusField(), DATE_FLD);
        EXPECT_EQ(CellText(c.lastRow, DESCRIPTION_FLD), "T" + std::to_string(c.count - 1));
        // The scroll bar follows the transaction under the cursor, not the top row: with 40
        // transactions it stands at 39 while topIndex is 22.
        EXPECT_EQ(GetScrollPos(g_hScrollBar, SB_CTL), c.count - 1);
        EXPECT_TRUE(answerer_.Boxes().empty());
        // Ctrl+End stops on the last transaction and must not start a new one after it.
        EXPECT_EQ(TestLedger().Count(), static_cast<size_t>(c.count));
    }
}

TEST_F(GridTest, CtrlHomeCommitsTheRowBeingEditedAsTheThumbDoes) {
    OpenAccount(Numbered(30), true);
    // Thirty transactions open on the last page, with topIndex 30 - 18 = 12, so row 10 holds
    // transaction 12 + 10 = 22.
    TestGrid().FocusCell(10, DESCRIPTION_FLD);
    Type("Changed");
    Command(CmdFirst);
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(TestRows().topIndex, 0);
    ASSERT_EQ(ListDescriptions().size(), 30u);
    EXPECT_EQ(ListDescriptions()[22], "Changed");
    Command(CmdLast);
    // T29 is in row 17 again, and transaction 22 lies seven rows above it.
    EXPECT_EQ(CellText(17 - 7, DESCRIPTION_FLD), "Changed");
}

TEST_F(GridTest, CtrlHomeAndCtrlEndStopAtAnInvalidDate) {
    OpenAccount(Numbered(30), true);
    TestGrid().FocusCell(5, DATE_FLD);
    SetCell(5, DATE_FLD, "13/45/24");
    TestLedger().MarkModified();
    // A refused command leaves the bad date and the cursor in place, so the second command meets
    // the same state as the first.
    for (int command : {CmdFirst, CmdLast}) {
        answerer_.Clear();
        Command(command);
        ASSERT_EQ(answerer_.Boxes().size(), 1u);
        EXPECT_EQ(answerer_.Boxes()[0].text, g_Date.DateErrorText(DateErrorRegister));
        EXPECT_EQ(TestRows().topIndex, 12);
        EXPECT_EQ(FocusRow(), 5);
    }
}

TEST_F(GridTest, CtrlHomeDropsAnEmptyNewRow) {
    OpenAccount(Numbered(30), true);
    Key(VK_DOWN);  // a blank transaction after T29
    ASSERT_EQ(TestLedger().Count(), 31u);
    // Leaving the untouched blank row removes it without a question. Otherwise Ctrl+End would land
    // on the blank row instead of T29.
    Command(CmdFirst);
    EXPECT_EQ(TestLedger().Count(), 30u);
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T0");
    EXPECT_TRUE(answerer_.Boxes().empty());
    Command(CmdLast);
    EXPECT_EQ(CellText(FocusRow(), DESCRIPTION_FLD), "T29");
}

TEST_F(GridTest, CtrlEndInViewCurrentCountsOnlyTheUnreconciled) {
    std::vector<Txn> txns = Numbered(25);
    // The default view hides these ten, which leaves T10 to T24: 15 transactions in rows 0 to 14.
    for (int i = 0; i < 10; ++i) txns[i].reconciled = true;
    OpenAccount(txns);
    Command(CmdFirst);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T10");
    Command(CmdLast);
    EXPECT_EQ(FocusRow(), 14);
    EXPECT_EQ(CellText(14, DESCRIPTION_FLD), "T24");
}

TEST_F(GridTest, CtrlEndAndCtrlHomeWithNothingInTheViewStayOnTheBlankRow) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0, 100.0, true}});
    // The only transaction is reconciled and so hidden. The count is taken after opening, to show
    // that neither command drops the blank row or adds another.
    size_t count = TestLedger().Count();  // the blank row of the empty view included
    for (int command : {CmdLast, CmdFirst}) {
        Command(command);
        EXPECT_EQ(FocusRow(), 0);
        EXPECT_EQ(FocusField(), DATE_FLD);
        EXPECT_EQ(TestRows().topIndex, 0);
    }
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(TestLedger().Count(), count);
}
