// F3: Find Next with the last find text, also with the Find window closed;
// Find itself when nothing has been searched for yet.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/find/find_fixture.h"
#include "workflows/find.h"
#include "workflows/finder_win.h"
#include "win/support/test_window.h"

namespace {
constexpr int CmdFindNext = 1051;

// The word searched for is in rows 0 and 2 but not in row 1, so a hit always changes the row and
// shows which way the search went.
const std::vector<FixtureTransaction> kAccount = {
    {"03/01/25", "", "Groceries", 20, 0, false},
    {"03/02/25", "", "Fuel", 30, 0, false},
    {"03/03/25", "", "Groceries again", 25, 0, false},
};

using FindAgainTest = FindWindowTest;
}  // namespace

TEST_F(FindAgainTest, WithoutAFindTextF3OpensFind) {
    Finder::GetFinder().SetFindText("");
    // The focus is put on the description in row 1, which is where the expected text "Fuel" comes
    // from.
    LoadFixtureAccount(kAccount, "AGAIN.CKB", true, 1, DESCRIPTION_FLD);
    SendMessageA(main_, WM_COMMAND, CmdFindNext, 0);
    PumpMessages();
    HWND dialog = FindDialogWindow();
    ASSERT_NE(dialog, nullptr);
    // As Find does: the text selected in the current cell is offered.
    char text[64] = {};
    GetDlgItemTextA(dialog, 2310, text, sizeof text);
    EXPECT_STREQ(text, "Fuel");
}

TEST_F(FindAgainTest, F3FindsTheNextHitWithTheFindWindowClosed) {
    LoadFixtureAccount(kAccount, "AGAIN.CKB", true, 0, DATE_FLD);
    SendFindCommand();
    HWND dialog = FindDialogWindow();
    ASSERT_NE(dialog, nullptr);
    SetFindWhat(dialog, "groceries");
    PressFindNext(dialog);
    // The search starts at the date in row 0, so the description in the same row is the first hit.
    // The small first letter typed above also shows that case is ignored.
    ASSERT_EQ(CurrentSelection().row, 0);
    CloseFindDialog();
    ASSERT_EQ(FindDialogWindow(), nullptr);

    DialogAnswerer answerer;
    // Each F3 goes on from the hit before: from row 0 to 2, round to 0, then to 2 again.
    const int rows[] = {2, 0, 2};  // on, then round to the first again
    for (int row : rows) {
        SendMessageA(main_, WM_COMMAND, CmdFindNext, 0);
        PumpMessages();
        CellSelection got = CurrentSelection();
        EXPECT_EQ(got.row, row);
        EXPECT_EQ(got.field, DESCRIPTION_FLD);
        EXPECT_EQ(got.start, 0);
        // "Groceries" has nine letters, so the selection runs from 0 to 9, also in "Groceries
        // again".
        EXPECT_EQ(got.end, 9);
    }
    EXPECT_EQ(FindDialogWindow(), nullptr);
    EXPECT_TRUE(answerer.Boxes().empty());
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
}

TEST_F(FindAgainTest, F3RunsTheGuardFirst) {
    LoadFixtureAccount(kAccount, "AGAIN.CKB", true, 1, PAYMENT_FLD);
    Finder::GetFinder().SetFindText("Fuel");
    DialogAnswerer answerer;
    // Each row has seven controls, so 7 * 1 + PAYMENT_FLD is the payment cell of row 1. "abc" is
    // no amount, and the ledger is marked as modified by hand.
    SetWindowTextA(ControlHandles[7 * 1 + PAYMENT_FLD], "abc");
    TestLedger().MarkModified();
    SendMessageA(main_, WM_COMMAND, CmdFindNext, 0);
    PumpMessages();
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].caption, "Amount Error");
    // The search text stands in this row's description, so a search that ran in spite of the error
    // would have moved the focus to that column.
    EXPECT_EQ(CurrentSelection().field, PAYMENT_FLD);
}

TEST_F(FindAgainTest, F3WithoutAnOpenAccountDoesNothing) {
    // With an account open, an empty find text makes F3 open the Find window, so its absence here
    // shows that the closed account is what counts.
    Finder::GetFinder().SetFindText("");
    TestLedger().accountOpen = false;
    DialogAnswerer answerer;
    SendMessageA(main_, WM_COMMAND, CmdFindNext, 0);
    PumpMessages();
    EXPECT_EQ(FindDialogWindow(), nullptr);
    EXPECT_TRUE(answerer.Boxes().empty());
}
