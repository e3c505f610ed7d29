// New Transaction, Delete Transaction and the command guards, through the
// main window's menu commands.
#include "core/dates.h"
#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
// Sends menu commands to the main window and calls their guards directly, checking the grid, the
// ledger in memory and the saved file. A guard deals with the focused row before a command runs:
// it drops an untouched blank row, saves a changed one, or shows a message and stops the command.
// The ledger's count includes an open blank row and the file does not, so the two differ by one
// while such a row is open. Message boxes are recorded in order, and tests that look at a later
// step clear them first.
constexpr int CmdNew = 1008, CmdDelete = 1009, CmdViewAll = 1011, CmdFind = 1040;
// Asks g_Date for the text when the check is made, so the tests hold no copy of the wording.
std::string DateMessage() { return g_Date.DateErrorText(DateErrorRegister); }
// Compared as a whole, line breaks included.
const char* const LastOneText =
    "An account needs at least one transaction.\nThe transaction you are trying to delete is the last "
    "remaining transaction.\nEnter another transaction if you want to delete this transaction.";
}  // namespace

TEST_F(GridTest, NewTransactionOpensABlankRowInPlaceOfTheFocusedOne) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Command(CmdNew);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(TestLedger().Count(), 4u);
    EXPECT_EQ(Descriptions(0, 3), "T0,,T1,T2");
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(FocusField(), DATE_FLD);
    // Inserting the blank row already marks the ledger as modified, though nothing has been typed
    // and the file is unchanged.
    EXPECT_TRUE(TestLedger().Modified());

    // Left untouched in the middle of the list, the next guarded command drops it silently.
    Command(CmdViewAll);
    EXPECT_TRUE(answerer_.Boxes().empty());
    // View All has run, so the guard did not merely drop the row but let the command through.
    EXPECT_FALSE(TestLedger().currentView);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2"}));
    EXPECT_EQ(SavedRecords().size(), 3u);

    // Given a date, a new one takes its place in date order when left.
    TestGrid().FocusCell(1, DATE_FLD);
    Command(CmdNew);
    ASSERT_EQ(Descriptions(0, 3), "T0,,T1,T2");
    Type("01/05/24");
    Key(VK_DOWN);
    EXPECT_TRUE(answerer_.Boxes().empty());
    // The date alone is enough to keep the row. 01/05/24 is later than the dates of T0 to T2, so
    // it moves from row 1 to the end, with an empty description.
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2", ""}));
    ASSERT_EQ(SavedRecords().size(), 4u);
    // The record keeps the date as year, month, day: 01/05/24 becomes 20240105.
    EXPECT_STREQ(SavedRecords()[3].dateKey, "20240105");
}

TEST_F(GridTest, NewTransactionOnARowWithoutADateDoesNothingVisible) {
    OpenAccount(Numbered(3));
    Key(VK_DOWN);  // an empty new row: the guard lets it pass
    ASSERT_EQ(TestLedger().Count(), 4u);
    Command(CmdNew);
    EXPECT_TRUE(answerer_.Boxes().empty());
    // The blank row is neither dropped nor joined by a second one.
    EXPECT_EQ(TestLedger().Count(), 4u);
    EXPECT_EQ(Descriptions(0, 3), "T0,T1,T2,");
    EXPECT_EQ(FocusRow(), 3);
    EXPECT_EQ(FocusField(), DATE_FLD);
}

TEST_F(GridTest, NewTransactionOnARowWithADeletedDateIsStoppedByItsGuard) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DATE_FLD);
    // The row still has its description and payment, so it does not pass as an empty row and its
    // missing date is an error.
    SetCell(1, DATE_FLD, "");
    Command(CmdNew);
    EXPECT_BOX(answerer_, 0, DateMessage(), "Incorrect Date Format");
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    // The command was stopped before it could insert a row.
    EXPECT_EQ(TestLedger().Count(), 3u);
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(FocusField(), DATE_FLD);
}

TEST_F(GridTest, AnEmptyNewLastRowIsDroppedByAGuardedCommand) {
    OpenAccount(Numbered(3));
    Key(VK_DOWN);
    ASSERT_EQ(TestLedger().Count(), 4u);
    Command(CmdViewAll);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_FALSE(TestLedger().currentView);
    // The count falls from 4 to 3 while the file keeps its 3 records, as the blank row was never
    // in it.
    EXPECT_EQ(TestLedger().Count(), 3u);
    EXPECT_EQ(SavedRecords().size(), 3u);
}

TEST_F(GridTest, AHalfTypedNewRowStopsTheGuardsWithTheDateMessage) {
    struct Case {
        int command;
        const char* name;
    };
    const Case cases[] = {{CmdViewAll, "View All"}, {CmdNew, "New Transaction"}, {CmdFind, "Find"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(3));
        Key(VK_DOWN);
        // Skips the date, so the row gets a description but no date and can be neither dropped nor
        // saved.
        TestGrid().FocusCell(3, DESCRIPTION_FLD);
        Type("Half");
        Command(c.command);
        EXPECT_BOX(answerer_, 0, DateMessage(), "Incorrect Date Format");
        EXPECT_EQ(answerer_.Boxes().size(), 1u);
        // Still in View Current, which shows that View All was stopped; the count of 4 below shows
        // the same for New Transaction.
        EXPECT_TRUE(TestLedger().currentView);
        EXPECT_EQ(TestLedger().Count(), 4u);
        EXPECT_EQ(CellText(3, DESCRIPTION_FLD), "Half");
        EXPECT_EQ(SavedRecords().size(), 3u);
    }
}

TEST_F(GridTest, TheGuardSavesAChangedRowBeforeTheCommand) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Type("Changed");
    // True means the command may go on. The guard has by then taken the typed text from the cell
    // into the record and saved it.
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    EXPECT_FALSE(TestLedger().Modified());
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_STREQ(saved[1].description, "Changed");
}

TEST_F(GridTest, DeleteTransactionAsksFirstAndSavesAtOnce) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DATE_FLD);
    // After a No, the rows and the cursor must be as they were.
    answerer_.AnswerNextMessageBox(IDNO);
    Command(CmdDelete);
    EXPECT_BOX(answerer_, 0, "Are you sure?", "Delete Transaction");
    EXPECT_EQ(TestLedger().Count(), 3u);
    EXPECT_EQ(FocusRow(), 1);

    answerer_.Clear();
    // No answer is queued this time, and the recorder's default reply lets the deletion go ahead.
    Command(CmdDelete);
    EXPECT_BOX(answerer_, 0, "Are you sure?", "Delete Transaction");
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T2"}));
    // The third row is empty, so the old last row was cleared when T2 moved up.
    EXPECT_EQ(Descriptions(0, 2), "T0,T2,");
    // The cursor goes to the row above the deleted one, from 1 to 0.
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(FocusField(), DATE_FLD);
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_STREQ(saved[1].description, "T2");
}

TEST_F(GridTest, DeleteTransactionOnTheFirstRow) {
    OpenAccount(Numbered(2));
    TestGrid().FocusCell(0, DATE_FLD);
    Command(CmdDelete);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T1");
    // There is no row above the first, so the cursor stays and T1 moves up to it.
    EXPECT_EQ(FocusRow(), 0);

    answerer_.Clear();
    Command(CmdDelete);
    // The question comes first, as box 0; the refusal follows it, as box 1, and the transaction
    // stays.
    EXPECT_BOX(answerer_, 1, LastOneText, "Delete Transaction");
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T1"}));
    EXPECT_EQ(SavedRecords().size(), 1u);
}

TEST_F(GridTest, DeleteTheLastTransactionShownAloneInRow0InViewAll) {
    OpenAccount(Numbered(30), true);
    // Positions count from 0, so 29 puts the last of 30 transactions in the top row with nothing
    // below it.
    Scroll(SB_THUMBPOSITION, 29);
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "T29");
    Command(CmdDelete);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T28");
    // The top row itself was deleted with none after it, so the top has to step back to 28 or the
    // grid would have nothing to show.
    EXPECT_EQ(TestRows().topIndex, 28);
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(SavedRecords().size(), 29u);
    // The grid stays usable: Down appends a new row under T28.
    Key(VK_DOWN);
    EXPECT_EQ(FocusRow(), 1);
    // 29 transactions are left, and the blank row makes 30.
    EXPECT_EQ(TestLedger().Count(), 30u);
}

TEST_F(GridTest, DeletingTheFirstTransactionBeforeReconciledOnesInViewCurrent) {
    // The first transaction is outstanding, the ones after it reconciled and
    // hidden: the top of the grid becomes the next one shown.
    OpenAccount({{"20231231", "", "Early", 5.0, 0.0, false},
                 {"20240101", "", "OPENING BALANCE", 0.0, 100.0, true},
                 {"20240102", "", "Cleared", 1.0, 0.0, true},
                 {"20240103", "", "Open", 2.0, 0.0, false},
                 {"20240104", "", "Later", 3.0, 0.0, false}});
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "Early");
    TestGrid().FocusCell(0, DATE_FLD);
    Command(CmdDelete);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "Open");
    EXPECT_EQ(TestRows().rowNodes[0], TestRows().topNode);
    // The index counts the rows shown. In the whole ledger two reconciled transactions still come
    // before this one.
    EXPECT_EQ(TestRows().topIndex, 0);
    EXPECT_EQ(SavedRecords().size(), 4u);
    Key(VK_DOWN);  // the grid moves on from the top it shows
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(CellText(1, DESCRIPTION_FLD), "Later");
}

TEST_F(GridTest, AFailedSaveLeavesTheChangeToBeSavedAgain) {
    OpenAccount(Numbered(3));
    // Kept so that the account can be pointed back at its real file below.
    std::string good = TestAccount().path;
    // A path that cannot be written makes each save fail while the ledger in memory stays intact.
    ASSERT_TRUE(CopyToBuffer(TestAccount().path, "Z:\\no\\such\\folder\\TEST.CKB"));
    TestGrid().FocusCell(2, DESCRIPTION_FLD);
    Type("Unsaved");
    Key(VK_DOWN);  // saving fails; a new blank row opens
    ASSERT_FALSE(answerer_.Boxes().empty());
    EXPECT_EQ(answerer_.Boxes()[0].caption, "Error Saving File");
    EXPECT_TRUE(TestLedger().Modified());
    ASSERT_EQ(FocusRow(), 3);

    // Going back up over the empty new row must not forget the change.
    answerer_.Clear();
    Key(VK_UP);
    // Dropping the blank row must not reset the modified flag, or the failed change would be lost
    // without a word on closing.
    EXPECT_TRUE(TestLedger().Modified());

    // While the account cannot be saved, a guarded command (closing included) does not run.
    EXPECT_FALSE(CheckForErrors(TestGrid()));
    ASSERT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(answerer_.Boxes()[0].caption, "Error Saving File");
    EXPECT_TRUE(TestLedger().Modified());
    answerer_.Clear();
    // The guard for Find must refuse as well, and report the failure once.
    EXPECT_FALSE(CheckForErrorBeforeFind(TestGrid()));
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_TRUE(TestLedger().Modified());

    // Nothing is typed again: the change is still in memory, and the next guard writes it.
    ASSERT_TRUE(CopyToBuffer(TestAccount().path, good.c_str()));
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_STREQ(saved[2].description, "Unsaved");
}

TEST_F(GridTest, ViewCurrentWithEverythingReconciledShowsOneBlankRowThatGuardsKeepSafe) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0.0, 50.0, true}});
    // One hidden reconciled transaction and the blank row. The blank is the only row this view can
    // show, so the guard must not drop it as it drops others.
    ASSERT_EQ(TestLedger().Count(), 2u);  // the blank row of an empty view
    EXPECT_EQ(OpeningText(), "50.00");
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    EXPECT_TRUE(answerer_.Boxes().empty());
    TestGrid().RefreshGrid(true);
    EXPECT_EQ(TestRows().lastFilledRow, 0);
    ASSERT_NE(TestRows().rowNodes[0], nullptr);
    // After a rebuild, row 0 must still point at the live blank record at the ledger's end.
    EXPECT_EQ(TestRows().rowNodes[0], TestLedger().tail);
    EXPECT_EQ(SavedRecords().size(), 1u);
}

TEST_F(GridTest, AnAccountWithoutTransactionsKeepsItsBlankRowThroughTheGuards) {
    OpenAccount({});
    ASSERT_EQ(TestLedger().Count(), 1u);  // the blank record of an empty file
    ASSERT_EQ(TestRows().rowNodes[0], TestLedger().head);
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    EXPECT_TRUE(answerer_.Boxes().empty());
    // The blank row stays in memory and is not written as a record.
    EXPECT_EQ(SavedRecords().size(), 0u);
    ASSERT_NE(TestRows().rowNodes[0], nullptr);
    EXPECT_EQ(TestRows().rowNodes[0], TestLedger().tail);
    EXPECT_EQ(TestRows().topNode, TestLedger().head);
    Key(VK_UP);
    // There is no row above the first, so Up beeps and must leave the blank row usable for the
    // typing that follows.
    EXPECT_EQ(Beeps(), 1);
    Type("02/01/24");
    Key(VK_TAB);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(FocusField(), NUM_FLD);
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    // A date is all this row has, and that makes it a transaction to be saved.
    ASSERT_EQ(SavedRecords().size(), 1u);
    EXPECT_STREQ(SavedRecords()[0].dateKey, "20240201");
}

TEST_F(GridTest, ViewAllAfterAnAllReconciledCurrentViewShowsOnlyTheTransactions) {
    OpenAccount({{"20241201", "", "OPENING BALANCE", 0.0, 100.0, true}});
    ASSERT_EQ(TestLedger().Count(), 2u);  // the blank row of the empty view
    Command(1011);
    EXPECT_TRUE(answerer_.Boxes().empty());
    // View All has a transaction to show, so the blank row is no longer needed and the count goes
    // from 2 to 1.
    EXPECT_EQ(TestLedger().Count(), 1u);
    EXPECT_EQ(ListDescriptions(), std::vector<std::string>{"OPENING BALANCE"});
    EXPECT_EQ(TestRows().lastFilledRow, 0);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "OPENING BALANCE");
    // An empty balance here shows that no trace of the blank row is left on screen.
    EXPECT_EQ(CellText(1, BALANCE_FLD), "");
    EXPECT_EQ(SavedRecords().size(), 1u);
}

TEST_F(GridTest, RefillingTheGridDropsSelectionsOutsideTheCursor) {
    // Find leaves its match selected in a cell without the focus; the next
    // fill must drop that highlight as setting the cell's text would.
    OpenAccount(Numbered(3));
    // The cell windows lie in one array, row after row, so a cell is found at row times FieldCount
    // plus field.
    HWND other = ControlHandles[0 * FieldCount + DESCRIPTION_FLD];
    // Selects both characters of "T0" while the cursor is in another row.
    SendMessageA(other, EM_SETSEL, 0, 2);
    TestGrid().FillRows(TestRows().topNode);
    DWORD start = 0, end = 0;
    SendMessageA(other, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Equal ends mean that nothing is selected. The text is the same before and after, so the fill
    // must clear the selection even where the cell does not change.
    EXPECT_EQ(start, end);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T0");
}

TEST_F(GridTest, AStoredPaymentBeyondWhatMayBeTypedDoesNotTrapItsRow) {
    // An account created with an ending balance of -1,000,000.00 opens with
    // that payment; in View > All its row is shown and read back.
    OpenAccount(
        {{"20240101", "", "OPENING BALANCE", 1000000.0, 0.0, true}, {"20240102", "", "Shop", 5.0, 0.0, false}},
        true);
    // The stored 1,000,000.00 is above the limit for typing, but a row that reads back as it was
    // shown must pass.
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    Key(VK_UP);
    ASSERT_EQ(FocusRow(), 0);
    // Six Tabs take the cursor once through the row's fields, so the payment is also entered and
    // left without being refused.
    for (int i = 0; i < 6; ++i) Key(VK_TAB);
    Key(VK_DOWN);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(CellText(0, PAYMENT_FLD), "1,000,000.00");
    ASSERT_FALSE(SavedRecords().empty());
    EXPECT_EQ(SavedRecords()[0].payment, 1000000.0);
    // A typed amount beyond the entry limit is still refused.
    Key(VK_UP);
    // One cent more than the stored amount, so the cell no longer matches its record and the entry
    // limit applies.
    SetCell(0, PAYMENT_FLD, "1,000,000.01");
    EXPECT_FALSE(CheckForErrors(TestGrid()));
    EXPECT_BOX(answerer_, 0, "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00.",
               "Amount Error");
}
