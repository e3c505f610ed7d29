// Balance Checkbook: the question, the amount dialog's checks and the result texts.
#include "core/register.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "workflows/balance_checkbook.h"
#include "win/support/test_window.h"

namespace {
// Control ID of the amount field; it has to match the dialog's own ID, or typing and reading the
// text would miss the field.
constexpr int Edit = 2120;
const char* const Question =
    "Have you typed the letter \"R\" beside each transaction that is listed on your bank statement?";
const char* const BadAmount = "Enter a valid amount in the following\nformat 0,000,000.00.";
}  // namespace

class BalanceCheckbookTest : public WorkflowTest {
protected:
    // The open ledger has to balance at 1200.00 before any test runs: the reconciled deposit of
    // 1234.56 less the reconciled payment of 34.56. The 50.00 payment is not reconciled; if it
    // were counted, the balance would be 1150.00 and the expected differences below would not
    // hold.
    void SetUp() override {
        WorkflowTest::SetUp();
        WriteAccount("CHECK1.CKB", "Tom's Checking",
                     {{"20261101", 0.0, 1234.56, true, "OPENING BALANCE"},
                      {"20261102", 34.56, 0.0, true, "Power"},
                      {"20261103", 50.0, 0.0, false, "Not yet on the statement"}});
        OpenFile("CHECK1.CKB");
        ASSERT_DOUBLE_EQ(TestLedger().openingBalance, 1200.0);
    }
    // Answers Yes, types the amount and confirms; returns the result text.
    std::string Balance(const std::string& typed) {
        // Drops the boxes of the previous call, so the counts and positions checked after each
        // call belong to that call alone.
        answers.Clear();
        answers.HandleNextDialog(TypeAndClick(Edit, typed, IDOK));
        BalanceCheckbook(TestLedger());
        return answers.Boxes().empty() ? "" : answers.Boxes().back().text;
    }
};

TEST_F(BalanceCheckbookTest, ComparesWithTheReconciledBalanceOnly) {
    // The difference is the typed amount less 1200.00, so 1150 gives -50.00. Empty text counts as
    // zero and gives -1,200.00. In "1.2.3" the second point ends the number: 1.20 less 1200.00 is
    // -1,198.80. The last case would be -10,001,199.99, which gets a text without a figure.
    struct Case {
        const char* typed;
        const char* text;
    } cases[] = {
        {"1200", "Your account balanced."},
        {"1,200.00", "Your account balanced."},
        {"1200.01", "Your account did not balance.\nThe difference is $  0.01."},
        {"1150", "Your account did not balance.\nThe difference is $  -50.00."},
        {"", "Your account did not balance.\nThe difference is $  -1,200.00."},
        {"1.2.3", "Your account did not balance.\nThe difference is $  -1,198.80."},
        {"-9,999,999.99", "Your account did not balance. The difference is too large to display correctly."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Balance(c.typed), c.text);
        // Stops the test here if a box is absent, because the lines below index both entries: the
        // question first, then the result.
        ASSERT_EQ(answers.Boxes().size(), 2u);
        EXPECT_EQ(answers.Boxes()[0].text, Question);
        EXPECT_EQ(answers.Boxes()[0].caption, "Balance Checkbook");
        EXPECT_EQ(answers.Boxes()[1].caption, "Balance Checkbook");
    }
}

TEST_F(BalanceCheckbookTest, NoShowsOnlyTheHelpHint) {
    // No amount dialog is expected after No, so no dialog handler is queued.
    answers.AnswerNextMessageBox(IDNO);
    BalanceCheckbook(TestLedger());
    ASSERT_EQ(answers.Boxes().size(), 2u);
    EXPECT_EQ(answers.Boxes()[1].text, "Select HELP for details on balancing your checking account.");
    EXPECT_EQ(answers.Boxes()[1].caption, "Balance Checkbook");
}

TEST_F(BalanceCheckbookTest, CancelEndsWithoutAMessage) {
    answers.HandleNextDialog(ClickButton(IDCANCEL));
    BalanceCheckbook(TestLedger());
    // The one box is the question itself; a cancelled amount adds no result.
    EXPECT_EQ(answers.Boxes().size(), 1u);
}

TEST_F(BalanceCheckbookTest, BadAmountsAreRefusedAndTheDialogKeepsTheText) {
    std::string initial;
    std::vector<std::string> kept;
    answers.HandleNextDialog([&](HWND dialog) {
        initial = DialogAnswerer::ItemText(dialog, Edit);
        for (const char* bad : {"12a", "10000000.00", "1-2", "--5"}) {
            SetDlgItemTextA(dialog, Edit, bad);
            // SendMessageA returns after the dialog has handled OK, including the error box, so
            // the text read next is what the refusal left behind.
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            kept.push_back(IsWindow(dialog) ? DialogAnswerer::ItemText(dialog, Edit) : "<closed>");
        }
        SetDlgItemTextA(dialog, Edit, "1200");
        DialogAnswerer::Click(dialog, IDOK);
    });
    BalanceCheckbook(TestLedger());
    EXPECT_EQ(initial, "0.00");
    EXPECT_EQ(kept, (std::vector<std::string>{"12a", "10000000.00", "1-2", "--5"}));
    // One question, four refusals and one result make six boxes, with the refusals at positions 1
    // to 4.
    ASSERT_EQ(answers.Boxes().size(), 6u);
    for (int i = 1; i <= 4; i++) {
        EXPECT_EQ(answers.Boxes()[i].text, BadAmount);
        EXPECT_EQ(answers.Boxes()[i].caption, "Amount Error");
    }
    EXPECT_EQ(answers.Boxes()[5].text, "Your account balanced.");
}

TEST_F(BalanceCheckbookTest, OnlyFourteenCharactersAreRead) {
    // Read whole, "000000000012005" would be 12,005.00; its 15th character is never read.
    EXPECT_EQ(Balance("000000000012005"), "Your account balanced.");
}
