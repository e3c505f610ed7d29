// Edit > Undo after Delete Transaction: the deleted transaction goes back
// where it sorts and is saved; the menu item is enabled only while there is
// something to undo.
#include <cstring>

#include "core/register.h"
#include "register_view/undo_commands.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
// Delete's id is written out here and must stay equal to the one the main window handles, while
// Undo's follows its shared constant.
constexpr int CmdDelete = 1009, CmdUndoDelete = UndoCommandId;

// GetMenuState answers -1 for an item the menu doesn't have, which counts as not enabled. Either
// the grayed or the disabled bit is enough to count as off.
bool UndoEnabled() {
    UINT state = GetMenuState(GetMenu(g_hWndMain), CmdUndoDelete, MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

// Copies the descriptions into std::string so that a whole file can be compared by text with one
// expected list, in the order the records were saved.
std::vector<std::string> SavedDescriptions(const std::vector<TransRecord>& records) {
    std::vector<std::string> names;
    for (const TransRecord& r : records) names.push_back(r.description);
    return names;
}
}  // namespace

TEST_F(GridTest, UndoDeletePutsTheTransactionBackAndSaves) {
    OpenAccount(Numbered(5));
    EXPECT_FALSE(UndoEnabled());
    TestGrid().FocusCell(2, DESCRIPTION_FLD);
    Command(CmdDelete);
    ASSERT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T3", "T4"}));
    EXPECT_TRUE(UndoEnabled());

    // The cursor leaves row 2 first, so finding it there after the undo shows that the undo moved
    // it.
    TestGrid().FocusCell(0, DATE_FLD);
    Command(CmdUndoDelete);
    EXPECT_TRUE(answerer_.Boxes().size() == 1u);  // only "Are you sure?"
    // The order is checked in the list, in the grid's cells and in the account file, since any one
    // of them could be right while another is stale.
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4"}));
    EXPECT_EQ(Descriptions(0, 4), "T0,T1,T2,T3,T4");
    EXPECT_EQ(CellText(2, PAYMENT_FLD), "1.00");
    EXPECT_EQ(FocusRow(), 2);
    EXPECT_EQ(FocusField(), DATE_FLD);
    EXPECT_EQ(SavedDescriptions(SavedRecords()), (std::vector<std::string>{"T0", "T1", "T2", "T3", "T4"}));
    // The undo used up the one stored delete, so the menu item goes off again. It has also saved
    // the register, so nothing is left marked as modified.
    EXPECT_FALSE(UndoEnabled());
    EXPECT_FALSE(TestLedger().Modified());

    // Nothing before the delete: a second undo does nothing.
    Command(CmdUndoDelete);
    EXPECT_EQ(TestLedger().Count(), 5u);
}

TEST_F(GridTest, UndoDeleteSortsTheTransactionIntoAChangedList) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(0, DATE_FLD);
    Command(CmdDelete);  // T0, 2024-01-01
    ASSERT_EQ(ListDescriptions(), (std::vector<std::string>{"T1", "T2"}));
    // Only the last delete is kept.
    TestGrid().FocusCell(1, DATE_FLD);
    Command(CmdDelete);  // T2, 2024-01-03
    ASSERT_EQ(ListDescriptions(), (std::vector<std::string>{"T1"}));
    // T2 has replaced T0 as the stored delete, so T0 stays gone. T2's date, 2024-01-03, sorts
    // after T1's 2024-01-02, which puts it and the cursor in row 1.
    Command(CmdUndoDelete);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(FocusRow(), 1);
}

TEST_F(GridTest, UndoDeleteBringsBackTheOpeningBalance) {
    // All transactions are shown here, because the opening balance is reconciled and View >
    // Current would hide it.
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0, 500.0, true},
                 {"20240105", "101", "Rent", 200.0, 0, false},
                 {"20240106", "", "Shop", 20.0, 0, false}},
                true);
    TestGrid().FocusCell(0, DATE_FLD);
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "OPENING BALANCE");
    Command(CmdDelete);
    ASSERT_EQ(ListDescriptions(), (std::vector<std::string>{"Rent", "Shop"}));
    // The opening total is made of reconciled amounts, and the only one has just been deleted.
    EXPECT_EQ(OpeningText(), "0.00");
    EXPECT_TRUE(UndoEnabled());
    Command(CmdUndoDelete);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"OPENING BALANCE", "Rent", "Shop"}));
    EXPECT_EQ(Descriptions(0, 2), "OPENING BALANCE,Rent,Shop");
    EXPECT_EQ(OpeningText(), "500.00");
    // The running balance counts the restored deposit again: 500.00 - 200.00 - 20.00 = 280.00.
    EXPECT_EQ(CellText(2, BALANCE_FLD), "280.00");
    EXPECT_EQ(FocusRow(), 0);
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    // The file must hold the reconciled mark and the amount as well as the description, or the
    // opening total would be wrong when the account is next opened.
    EXPECT_STREQ(saved[0].description, "OPENING BALANCE");
    EXPECT_STREQ(saved[0].reconciled, "R");
    EXPECT_DOUBLE_EQ(saved[0].deposit, 500.0);
}

TEST_F(GridTest, UndoDeleteOfATransactionTheViewHidesKeepsTheGridWhereItIs) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0, 500.0, true},
                 {"20240105", "101", "Rent", 200.0, 0, false},
                 {"20240106", "", "Shop", 20.0, 0, false}},
                true);
    TestGrid().FocusCell(0, DATE_FLD);
    Command(CmdDelete);
    SendMessageA(g_hWndMain, WM_COMMAND, MAKEWPARAM(1012, 0), 0);  // View > Current
    // The cursor waits in row 1, so a jump to the restored transaction or a reset to the top would
    // show.
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Command(CmdUndoDelete);
    // The reconciled transaction returns to the register but gets no row in this view. It still
    // counts in the opening total and is still saved as the third record.
    EXPECT_EQ(Descriptions(0, 1), "Rent,Shop");
    EXPECT_EQ(OpeningText(), "500.00");
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(SavedRecords().size(), 3u);
}

TEST_F(GridTest, UndoDeleteIsClearedWhenTheAccountCloses) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DATE_FLD);
    Command(CmdDelete);
    ASSERT_TRUE(UndoEnabled());
    // Closing must drop the stored delete, or T1 of this account could be put into the next one
    // opened.
    CloseAccount(TestState());
    EXPECT_FALSE(UndoEnabled());
    EXPECT_EQ(TestAccount().history.NextUndo(), nullptr);
    OpenAccount(Numbered(2));
    // The command is sent although the menu item is off, so the handler itself has to cope with an
    // empty history. The new account keeps its two transactions.
    Command(CmdUndoDelete);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1"}));
    EXPECT_EQ(SavedRecords().size(), 2u);
}

TEST_F(GridTest, UndoDeleteRunsTheGuardFirst) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DATE_FLD);
    Command(CmdDelete);
    // Drops the delete's confirmation box, so that the count below covers the undo alone.
    answerer_.Clear();
    TestGrid().FocusCell(0, DATE_FLD);
    SetCell(0, DATE_FLD, "13/45/24");
    // SetCell raises no events, so the edit has to be marked by hand for the row check to see a
    // change.
    TestLedger().MarkModified();
    Command(CmdUndoDelete);
    ASSERT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(answerer_.Boxes()[0].caption, "Incorrect Date Format");
    // The bad date stops the undo before it touches the list, and T1 stays stored so that the undo
    // can be repeated once the date is corrected.
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T2"}));
    EXPECT_TRUE(UndoEnabled());
}

TEST_F(GridTest, DeletingABlankTransactionKeepsTheTransactionToPutBack) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DATE_FLD);
    Command(CmdDelete);  // T1
    TestGrid().FocusCell(1, DATE_FLD);
    Command(1008);  // New Transaction: a blank one in T2's row
    ASSERT_EQ(FocusRow(), 1);
    ASSERT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "", "T2"}));
    // The blank row must not replace T1 as the stored delete. If it did, the undo would bring back
    // an empty transaction and T1 would be lost.
    Command(CmdDelete);
    ASSERT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T2"}));
    EXPECT_TRUE(UndoEnabled());
    Command(CmdUndoDelete);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2"}));
    // A blank record has an empty date key, so this finds any blank row left in the list.
    for (TransNode* node = TestLedger().head; node; node = node->next) EXPECT_NE(node->record.dateKey[0], 0);
}

TEST_F(GridTest, UndoDeleteOfTheLastTransactionBringsBackItsReconciledAmount) {
    // Put back at the end of the list, the register's balances must count it
    // as the reconciled transaction it is, not as the blank row it started as.
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0, 500.0, true},
                 {"20240105", "101", "Rent", 200.0, 0, false},
                 {"20240106", "", "Refund", 0, 30.0, true}},
                true);
    TestGrid().FocusCell(2, DATE_FLD);
    ASSERT_EQ(CellText(2, DESCRIPTION_FLD), "Refund");
    Command(CmdDelete);
    ASSERT_EQ(OpeningText(), "500.00");
    Command(CmdUndoDelete);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"OPENING BALANCE", "Rent", "Refund"}));
    // The opening total takes in both reconciled amounts, 500.00 + 30.00. Less the unreconciled
    // rent of 200.00 that gives the ending 330.00, which is also the last row's running balance.
    EXPECT_EQ(OpeningText(), "530.00");
    EXPECT_EQ(EndingText(), "330.00");
    EXPECT_EQ(CellText(2, BALANCE_FLD), "330.00");
    EXPECT_EQ(TestLedger().visibleCount, 3);
}
