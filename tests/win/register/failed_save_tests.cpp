// A save that fails (the stick pulled, the folder gone, the volume full) must
// never trap the user: once saving works again the next command saves and
// goes on, and no total stops a save.
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/transaction_commands.h"
#include "storage/replace_file_win.h"
#include "win/register/grid_fixture.h"
#include "shell/close_check.h"
#include "storage/account_file.h"
#include "win_base/main_window_state.h"
#include "win/support/test_window.h"

namespace {

class FailedSaveTest : public GridTest {
protected:
    void TearDown() override {
        ClearFileFaultPlan();
        GridTest::TearDown();
    }
    static void FailSaves() {
        FileFaultPlan plan;
        plan.failCreate = true;
        SetFileFaultPlan(plan);
    }
};

// A new account: the opening balance reconciled, the one blank row below it.
TEST_F(FailedSaveTest, ANewAccountSavesAtTheNextExitOnceTheDriveIsBack) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0.0, 100.0, true}, {"", "", "", 0.0, 0.0, false}});
    TestLedger().MarkModified();  // the wizard's save has not reached the file
    FailSaves();
    EXPECT_FALSE(CheckForErrors(TestGrid()));  // the guard of Exit and the close box
    ASSERT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(answerer_.Boxes()[0].caption, "Error Saving File");
    for (int attempt = 0; attempt < 2; ++attempt) {
        answerer_.Clear();
        EXPECT_FALSE(CheckForErrors(TestGrid())) << attempt;
        ASSERT_EQ(answerer_.Boxes().size(), 1u) << attempt;
        EXPECT_EQ(answerer_.Boxes()[0].caption, "Error Saving File") << attempt;
    }
    ClearFileFaultPlan();
    answerer_.Clear();
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    EXPECT_TRUE(answerer_.Boxes().empty()) << answerer_.Boxes()[0].text;
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_GE(saved.size(), 1u);
    EXPECT_STREQ(saved[0].description, "OPENING BALANCE");
}

// Every amount here can be typed; deleting the payment (Delete saves at once,
// with no guard) takes the ending balance beyond the display range.
TEST_F(FailedSaveTest, ATotalBeyondTheDisplayRangeNeverStopsASaveOrAClose) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0.0, 9500000.00, true},
                 {"20240102", "", "Payment", 900000.00, 0.0, false},
                 {"20240103", "", "Deposit", 0.0, 999999.99, false}});
    TestGrid().FocusCell(0, DESCRIPTION_FLD);  // the payment: the opening balance is not shown
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "Payment");
    DeleteTransaction(TestGrid());
    EXPECT_EQ(EndingText(), "*,***,***.**");  // shown in the star form
    ASSERT_EQ(SavedRecords().size(), 2u);
    for (int attempt = 0; attempt < 2; ++attempt) {
        answerer_.Clear();
        EXPECT_TRUE(CheckForErrors(TestGrid())) << attempt;
        EXPECT_TRUE(answerer_.Boxes().empty()) << answerer_.Boxes()[0].text;
    }
    // A typed change that leaves the total beyond the range still gets the
    // message and is refused, as it always was.
    TestGrid().FocusCell(0, DEPOSIT_FLD);
    Type("999999.98");
    EXPECT_FALSE(CheckForErrors(TestGrid()));
    EXPECT_BOX(answerer_, 0, "The ending balance will be too large to display correctly.", "Data Entry Error");
}

}  // namespace

namespace {

std::string UnsavedQuestion() {
    return std::string("The latest changes to the account \"") + TestAccount().header.accountName +
           "\" could not be saved.\n\nChoose Retry to try saving them again, or Cancel to close Tillory "
           "without them.";
}

// The stick comes back while the question is up: Retry saves and closes.
TEST_F(FailedSaveTest, WhenClosingFailsToSaveRetrySavesAndCloses) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Type("changed");
    FileFaultPlan once;
    once.failWriteNumber = 1;
    SetFileFaultPlan(once);
    answerer_.AnswerNextMessageBox(IDOK);
    answerer_.AnswerNextMessageBox(IDRETRY);
    EXPECT_TRUE(ReadyToClose(g_hWndMain));
    ASSERT_EQ(answerer_.Boxes().size(), 2u);
    EXPECT_EQ(answerer_.Boxes()[0].caption, "Error Saving File");
    EXPECT_BOX(answerer_, 1, UnsavedQuestion(), "Changes Not Saved");
    EXPECT_STREQ(SavedRecords()[1].description, "changed");
}

// Saving keeps failing: the user may still leave, and the file is as it was.
TEST_F(FailedSaveTest, WhenClosingKeepsFailingToSaveTheUserMayCloseAnyway) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Type("changed");
    FailSaves();
    answerer_.AnswerNextMessageBox(IDOK);
    answerer_.AnswerNextMessageBox(IDRETRY);
    answerer_.AnswerNextMessageBox(IDOK);
    answerer_.AnswerNextMessageBox(IDCANCEL);
    EXPECT_TRUE(ReadyToClose(g_hWndMain));
    ASSERT_EQ(answerer_.Boxes().size(), 4u);
    EXPECT_BOX(answerer_, 1, UnsavedQuestion(), "Changes Not Saved");
    EXPECT_BOX(answerer_, 3, UnsavedQuestion(), "Changes Not Saved");
    EXPECT_STREQ(SavedRecords()[1].description, "T1");
}

// A row the user must correct is no failed save: closing waits for the correction.
TEST_F(FailedSaveTest, AWrongDateStillStopsTheCloseWithoutTheQuestion) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DATE_FLD);
    Type("13/45/24");
    EXPECT_FALSE(ReadyToClose(g_hWndMain));
    ASSERT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(answerer_.Boxes()[0].caption, "Incorrect Date Format");
}

}  // namespace
