// Moving through the register with keys, the wheel and the scroll bar.
#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
// Asking g_Date for the text keeps the expected message in step with the date format in force.
std::string DateMessage() { return g_Date.DateErrorText(DateErrorRegister); }

// Shows the register from its first transaction with the cursor in the given row.
void ShowFromTop(int row) {
    // A long register opens near its end, 40 transactions at top index 22, so tests that count
    // from T0 come here first. FillRows must come after SetTop, as it starts from the top node.
    TestRows().topIndex = 0;
    TestRows().SetTop(0);
    TestGrid().FillRows(TestRows().topNode);
    TestGrid().FocusCell(row, DATE_FLD);
}
}  // namespace

TEST_F(GridTest, DownFromLastTransactionAppendsBlankRowAndUpRemovesItSilently) {
    OpenAccount(Numbered(3));
    ASSERT_EQ(FocusRow(), 2);
    Key(VK_DOWN);
    EXPECT_EQ(FocusRow(), 3);
    EXPECT_EQ(FocusField(), DATE_FLD);
    EXPECT_EQ(TestLedger().Count(), 4u);
    EXPECT_EQ(TestRows().rowNodes[3], TestLedger().tail);
    EXPECT_EQ(CellText(3, DATE_FLD), "");
    // The blank row carries the balance on: three payments of 1.00 make -3.00.
    EXPECT_EQ(CellText(3, BALANCE_FLD), "-3.00");

    Key(VK_UP);
    EXPECT_EQ(FocusRow(), 2);
    EXPECT_EQ(TestLedger().Count(), 3u);
    // Dropping the blank must clear its row as well as its record, or the old balance would stay
    // on screen.
    EXPECT_EQ(TestRows().rowNodes[3], nullptr);
    EXPECT_EQ(CellText(3, BALANCE_FLD), "");
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(GridTest, TabOrEnterFromAnEmptyNewRowAsksForADateAndDownStaysSilently) {
    struct Case {
        WPARAM key;
        bool asks;
    };
    // Tab and Enter try to go on within the entry, so they need a date. Down and Page Down only
    // look for a row below.
    const Case cases[] = {{VK_TAB, true}, {VK_RETURN, true}, {VK_DOWN, false}, {VK_NEXT, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        OpenAccount(Numbered(3));
        Key(VK_DOWN);
        ASSERT_EQ(FocusRow(), 3);
        // OpenAccount does not reset the beep count, so it adds up over the loop; each case
        // compares with its own starting value.
        int beeps = Beeps();
        Key(c.key);
        if (c.asks) {
            EXPECT_BOX(answerer_, 0, DateMessage(), "Incorrect Date Format");
            EXPECT_EQ(answerer_.Boxes().size(), 1u);
        } else {
            // Nothing below to go to and nothing typed to check.
            EXPECT_TRUE(answerer_.Boxes().empty());
            EXPECT_EQ(Beeps(), beeps + 1);
        }
        EXPECT_EQ(FocusRow(), 3);
        EXPECT_EQ(FocusField(), DATE_FLD);
        EXPECT_EQ(TestLedger().Count(), 4u);
        // The blank transaction counts in the ledger but has not reached the file.
        EXPECT_TRUE(SavedRecords().size() == 3u);
    }
}

TEST_F(GridTest, UpFromNewRowWithTextAsksForADateAndKeepsIt) {
    OpenAccount(Numbered(3));
    Key(VK_DOWN);
    Key(VK_TAB);  // the date message; the cursor stays in Date
    answerer_.Clear();
    // Even a click on another field of the same row asks for the date first.
    Click(3, DESCRIPTION_FLD);
    EXPECT_BOX(answerer_, 0, DateMessage(), "Incorrect Date Format");
    answerer_.Clear();
    // With a description the row is no longer empty, so Up must ask for the date instead of
    // silently removing it.
    SetCell(3, DESCRIPTION_FLD, "Rent");
    Key(VK_UP);
    EXPECT_BOX(answerer_, 0, DateMessage(), "Incorrect Date Format");
    EXPECT_EQ(FocusRow(), 3);
    EXPECT_EQ(TestLedger().Count(), 4u);
}

TEST_F(GridTest, DownAtTheBottomRowScrollsByOneRow) {
    OpenAccount(Numbered(40));
    ShowFromTop(TestGrid().LastRow());
    ASSERT_EQ(CellText(18, DESCRIPTION_FLD), "T18");
    Key(VK_DOWN);
    // The grid has 19 rows, 0 to 18. Moving the top from 0 to 1 brings T19 into row 18 while the
    // cursor stays in that row, and as a transaction follows, none is appended.
    EXPECT_EQ(TestRows().topIndex, 1);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T1");
    EXPECT_EQ(CellText(18, DESCRIPTION_FLD), "T19");
    EXPECT_EQ(FocusRow(), 18);
    EXPECT_EQ(FocusField(), DATE_FLD);
    EXPECT_EQ(TestLedger().Count(), 40u);
}

TEST_F(GridTest, DownAtTheBottomRowAfterAnEditShowsRecalculatedBalances) {
    // 40 payments of 1.00 on consecutive days; row 18 (T18) is edited, then Down.
    struct Case {
        const char* name;
        // -1 stands for no edit at all.
        int field;
        const char* typed;  // typed (modifies the register) or only set
        const char* set;
        const char *row17, *balance17, *row18, *balance18, *ending;
    };
    // After the scroll, rows 17 and 18 show the 19th and 20th transactions. A payment of 5 in T18
    // makes 18 + 5 = 23 there, 24 after T19 and 44 at the end. With the date March 1, T18 goes
    // behind T39 of February 9, so T19 and T20 take these places and the ending balance stays
    // -40.00.
    const Case cases[] = {
        {"unchanged", -1, nullptr, nullptr, "T18", "-19.00", "T19", "-20.00", "-40.00"},
        {"payment typed", PAYMENT_FLD, "5", nullptr, "T18", "-23.00", "T19", "-24.00", "-44.00"},
        // A later date moves T18 to the end: the rows behind it move up one.
        {"date typed", DATE_FLD, "03/01/24", nullptr, "T19", "-19.00", "T20", "-20.00", "-40.00"},
        {"date set untyped", DATE_FLD, nullptr, "03/01/24", "T19", "-19.00", "T20", "-20.00", "-40.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(40));
        ShowFromTop(TestGrid().LastRow());
        if (c.field >= 0) {
            Click(TestGrid().LastRow(), c.field);
            if (c.typed) {
                // Selects the whole text, so that typing replaces the old value instead of adding
                // to it.
                SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
                Type(c.typed);
            } else {
                SetCell(TestGrid().LastRow(), c.field, c.set);
            }
        }
        Key(VK_DOWN);
        EXPECT_EQ(TestRows().topIndex, 1);
        EXPECT_EQ(CellText(17, DESCRIPTION_FLD), c.row17);
        EXPECT_EQ(CellText(17, BALANCE_FLD), c.balance17);
        EXPECT_EQ(CellText(18, DESCRIPTION_FLD), c.row18);
        EXPECT_EQ(CellText(18, BALANCE_FLD), c.balance18);
        EXPECT_EQ(EndingText(), c.ending);
        // Adds up the whole list again, because the rows on screen would not reveal a wrong
        // balance further down or a record moved without recalculation.
        double running = 0.0;
        for (TransNode* n = TestLedger().head; n; n = n->next) {
            running += n->record.deposit - n->record.payment;
            EXPECT_DOUBLE_EQ(n->balance, running) << n->record.description;
        }
        EXPECT_TRUE(answerer_.Boxes().empty());
    }
}

TEST_F(GridTest, DownAtTheBottomRowOnTheLastTransactionAppendsABlankInRow18) {
    OpenAccount(Numbered(19));
    // Nineteen transactions fill the grid exactly, so Down has to append and scroll in one step:
    // T18 goes up to row 17 and the blank takes row 18.
    ShowFromTop(TestGrid().LastRow());
    ASSERT_EQ(TestRows().rowNodes[18], TestLedger().tail);
    Key(VK_DOWN);
    EXPECT_EQ(TestRows().topIndex, 1);
    EXPECT_EQ(TestLedger().Count(), 20u);
    EXPECT_EQ(CellText(17, DESCRIPTION_FLD), "T18");
    EXPECT_EQ(TestRows().rowNodes[18], TestLedger().tail);
    EXPECT_EQ(CellText(18, DATE_FLD), "");
    EXPECT_EQ(FocusRow(), 18);
    EXPECT_EQ(FocusField(), DATE_FLD);
}

TEST_F(GridTest, UpAtTheTopRowWithNothingAboveBeeps) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(0, DATE_FLD);
    // The top index is already 0, so one beep is the whole answer and the cursor does not move.
    Key(VK_UP);
    EXPECT_EQ(Beeps(), 1);
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T0");
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(GridTest, UpAtTheTopRowScrollsWhenTransactionsAreAbove) {
    OpenAccount(Numbered(30));  // shown from T12
    TestGrid().FocusCell(0, DESCRIPTION_FLD);
    Key(VK_UP);
    EXPECT_EQ(TestRows().topIndex, 11);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T11");
    EXPECT_EQ(FocusRow(), 0);
    // Scrolling up by a row keeps the cursor in its field.
    EXPECT_EQ(FocusField(), DESCRIPTION_FLD);
    EXPECT_EQ(Beeps(), 0);
}

TEST_F(GridTest, PageDownThroughFortyTransactionsStopsOnTheLastPage) {
    OpenAccount(Numbered(40));
    ShowFromTop(0);
    // A page is 18 rows although 19 are shown, so the bottom transaction, T18 and then T36, comes
    // back as the top one.
    Key(VK_NEXT);
    EXPECT_EQ(TestRows().topIndex, 18);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T18");
    EXPECT_EQ(CellText(18, DESCRIPTION_FLD), "T36");
    Key(VK_NEXT);
    EXPECT_EQ(TestRows().topIndex, 36);
    // Row 4 lies past T39 and is empty, hence the trailing comma.
    EXPECT_EQ(Descriptions(0, 4), "T36,T37,T38,T39,");
    EXPECT_EQ(FocusRow(), 0);
    // Another page would start at 54, past the last index 39. The page therefore stays and the
    // cursor goes to the last transaction, in row 39 - 36 = 3.
    Key(VK_NEXT);
    EXPECT_EQ(TestRows().topIndex, 36);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T36");
    EXPECT_EQ(FocusRow(), 3);
    EXPECT_EQ(FocusField(), DATE_FLD);
}

TEST_F(GridTest, PageUpGoesBackEighteenAndThenToTheTop) {
    OpenAccount(Numbered(40));  // topIndex 22
    // An account opens with its last transaction in row 17 and row 18 free: 40 - 18 = 22.
    ASSERT_EQ(TestRows().topIndex, 22);
    TestGrid().FocusCell(5, DATE_FLD);
    // The first page goes from 22 to 4 and keeps row 5. The second has only 4 rows left above, so
    // it stops at 0 with the cursor in row 0, and the third finds nothing and beeps.
    Key(VK_PRIOR);
    EXPECT_EQ(TestRows().topIndex, 4);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T4");
    EXPECT_EQ(FocusRow(), 5);
    Key(VK_PRIOR);
    EXPECT_EQ(TestRows().topIndex, 0);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T0");
    EXPECT_EQ(FocusRow(), 0);
    Key(VK_PRIOR);
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(GridTest, PageUpFromAnEmptyNewRowDropsIt) {
    OpenAccount(Numbered(5));
    Key(VK_DOWN);
    ASSERT_EQ(TestLedger().Count(), 6u);
    // Page Up leaves the untouched blank as Up does, so it is removed without a date message.
    Key(VK_PRIOR);
    EXPECT_EQ(TestLedger().Count(), 5u);
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(CellText(5, DATE_FLD), "");
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(GridTest, OneWheelNotchMovesOneRowWhateverTheSetting) {
    OpenAccount(Numbered(40));
    ShowFromTop(5);
    // A full notch is 120, and a negative value moves down the register.
    Wheel(-120);
    EXPECT_EQ(FocusRow(), 6);
    Wheel(120);
    EXPECT_EQ(FocusRow(), 5);
    Wheel(-60);  // half a notch waits for the other half
    EXPECT_EQ(FocusRow(), 5);
    Wheel(-60);
    EXPECT_EQ(FocusRow(), 6);
}

// The tests share one main window: a half notch left by one must not move
// the grid of the next (a seed replayed alone would then play differently).
TEST_F(GridTest, AHalfNotchLeftByOneTestDoesNotCarryIntoTheNext) {
    OpenAccount(Numbered(40));
    ShowFromTop(5);
    Wheel(-60);
    ASSERT_EQ(FocusRow(), 5);
    // Plays the boundary between two tests inside one. If SetUp kept the remainder, the -60 sent
    // after it would complete a notch and the cursor would already be in row 6.
    TearDown();
    SetUp();
    OpenAccount(Numbered(40));
    ShowFromTop(5);
    Wheel(-60);
    EXPECT_EQ(FocusRow(), 5) << "the other half came from the test before";
    Wheel(-60);
    EXPECT_EQ(FocusRow(), 6);
}

TEST_F(GridTest, ThumbReleasedAt25Of40PutsTransaction25InRow0) {
    OpenAccount(Numbered(40));
    // The thumb may go beyond the opening position of 22: from top index 25 the transactions end
    // with T39 in row 14, and the rows below stay empty.
    Scroll(SB_THUMBPOSITION, 25);
    EXPECT_EQ(TestRows().topIndex, 25);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T25");
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(FocusField(), DATE_FLD);
    // Top index 25 plus cursor row 0. The range ends at 39, the index of the last of 40
    // transactions.
    EXPECT_EQ(GetScrollPos(g_hScrollBar, SB_CTL), 25);
    int low = -1, high = -1;
    GetScrollRange(g_hScrollBar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 39);
}

TEST_F(GridTest, ThumbWithAShortRegisterOnlyMovesTheCursor) {
    OpenAccount(Numbered(10));
    // With fewer than 18 transactions nothing needs to scroll, so the thumb position is taken as
    // the row for the cursor.
    Scroll(SB_THUMBPOSITION, 4);
    EXPECT_EQ(TestRows().topIndex, 0);
    EXPECT_EQ(FocusRow(), 4);
    EXPECT_EQ(FocusField(), DATE_FLD);
    EXPECT_EQ(GetScrollPos(g_hScrollBar, SB_CTL), 4);
}

TEST_F(GridTest, ThumbIsRefusedWhileTheFocusedRowHasABadDate) {
    OpenAccount(Numbered(40));
    TestGrid().FocusCell(3, DATE_FLD);
    // The date is set without typing, so the refusal must come from reading the cell, not from the
    // register being marked modified.
    SetCell(3, DATE_FLD, "13/45/24");
    int top = TestRows().topIndex;
    Scroll(SB_THUMBPOSITION, 2);
    EXPECT_BOX(answerer_, 0, DateMessage(), "Incorrect Date Format");
    EXPECT_EQ(TestRows().topIndex, top);
    EXPECT_EQ(FocusRow(), 3);
}

TEST_F(GridTest, ScrollBarArrowsAndPagesActLikeTheKeys) {
    OpenAccount(Numbered(40));
    ShowFromTop(4);
    // The arrows move the cursor by one row, and the page areas move the top index by 18, as Page
    // Down and Page Up do.
    Scroll(SB_LINEDOWN);
    EXPECT_EQ(FocusRow(), 5);
    Scroll(SB_LINEUP);
    EXPECT_EQ(FocusRow(), 4);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(TestRows().topIndex, 18);
    Scroll(SB_PAGEUP);
    EXPECT_EQ(TestRows().topIndex, 0);
    Scroll(SB_THUMBTRACK, 30);  // dragging is ignored
    EXPECT_EQ(TestRows().topIndex, 0);
}

TEST_F(GridTest, ClickJustBelowTheLastTransactionActsAsDown) {
    OpenAccount(Numbered(3));
    Click(3, DESCRIPTION_FLD);
    EXPECT_EQ(TestLedger().Count(), 4u);
    EXPECT_EQ(FocusRow(), 3);
    // The click was on Description, but a new transaction starts in Date, as it does after Down.
    EXPECT_EQ(FocusField(), DATE_FLD);
    Click(10, DESCRIPTION_FLD);  // far below: lands on the last row shown
    EXPECT_TRUE(answerer_.Boxes().empty());
    // Leaving the untouched blank removed it, so the last row shown is row 2 again.
    EXPECT_EQ(TestLedger().Count(), 3u);
    EXPECT_EQ(FocusRow(), 2);
    EXPECT_EQ(FocusField(), DATE_FLD);
}

TEST_F(GridTest, ClickIntoAnotherRowMovesThereAndSelectsTheField) {
    OpenAccount(Numbered(5));
    Click(1, DESCRIPTION_FLD);
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(FocusField(), DESCRIPTION_FLD);
    DWORD start = 0, end = 0;
    SendMessageA(GetFocus(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    // "T1" has two characters, so a selection from 0 to 2 covers the whole text.
    EXPECT_EQ(end, 2u);
    Click(1, BALANCE_FLD);  // swallowed
    EXPECT_EQ(FocusField(), DESCRIPTION_FLD);
}

TEST_F(GridTest, PageUpFromAnEmptyNewRowAtTheBottomDropsItAndPagesBack) {
    struct Case {
        int transactions;
        int topBefore;
        int topAfter;
        const char* row18After;
    };
    // The accounts open at 25 - 18 = 7 and 50 - 18 = 32. Going back 18 gives 0, as 7 is less than
    // a page, and 14, where row 18 shows T32.
    const Case cases[] = {
        {25, 7, 0, "T18"},    // fewer than 18 above: back to the top
        {50, 32, 14, "T32"},  // a full page above
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transactions);
        OpenAccount(Numbered(c.transactions));
        ASSERT_EQ(TestRows().topIndex, c.topBefore);
        // Row 18 was free, so the blank fits without scrolling and the top index is still
        // topBefore when Page Up comes.
        Key(VK_DOWN);  // row 18: a new blank transaction
        ASSERT_EQ(FocusRow(), 18);
        ASSERT_EQ(TestLedger().Count(), static_cast<size_t>(c.transactions + 1));
        Key(VK_PRIOR);
        EXPECT_EQ(TestLedger().Count(), static_cast<size_t>(c.transactions));
        EXPECT_EQ(TestRows().topIndex, c.topAfter);
        EXPECT_EQ(FocusRow(), 18);
        EXPECT_EQ(FocusField(), DATE_FLD);
        EXPECT_EQ(CellText(18, DESCRIPTION_FLD), c.row18After);
        EXPECT_TRUE(answerer_.Boxes().empty());
    }
}

TEST_F(GridTest, ClickIntoAnRCellOfAnotherRowSavesTheChangedRowInViewAll) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0.0, 100.0, true},
                 {"20240102", "", "Rent", 40.0, 0.0, false},
                 {"20240103", "", "Pay", 0.0, 25.0, false}},
                true);
    ASSERT_EQ(FocusRow(), 2);
    TestGrid().FocusCell(2, DESCRIPTION_FLD);
    Type("Salary");
    // Entering row 1 leaves the changed row 2, and that is what must write it to the file, even
    // when the target is an R cell.
    Click(1, RECONCILE_FLD);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(FocusField(), RECONCILE_FLD);
    EXPECT_EQ(TestGrid().m_Field, RECONCILE_FLD);
    EXPECT_FALSE(TestLedger().Modified());
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_STREQ(saved[2].description, "Salary");
    // 100.00 - 40.00 + 25.00. The reconciled 100.00 makes up the opening balance even though View
    // All also shows it as a row.
    EXPECT_EQ(EndingText(), "85.00");
    EXPECT_EQ(OpeningText(), "100.00");
}
