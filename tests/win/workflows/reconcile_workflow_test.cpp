// Edit > Reconcile... and Undo Last Reconcile in process: what the statement
// dialog accepts, a damaged reconcile file said once, and an undo that
// leaves a transaction changed since alone.
#include <windows.h>
#include <commctrl.h>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/undo_commands.h"
#include "storage/replace_file_win.h"
#include "workflow_fixture.h"
#include "workflows/reconcile_commands.h"
#include "workflows/reconcile_statement_dialog.h"
#include "workflows/reconcile_window.h"
#include "win/support/test_window.h"
#include "win_base/main_window_state.h"

namespace {
// Drives the reconcile and undo commands through their own dialogs and checks what they leave
// behind. Handlers are queued on answers before a command runs, first one for the statement dialog
// and then one for the reconcile window, and the dialogs take them in that order. Marks are read
// back from the account file's bytes, while the opening balance and undo history come from memory,
// so a test can tell a saved result from one that is merely held. The fixture's rows up to
// 01/31/26 come to 1454.90, the figure most of the tests enter.
std::function<void(HWND)> Statement(const char* date, const char* balance) {
    return [date, balance](HWND dialog) {
        SetDlgItemTextA(dialog, ReconcileDateEditId, date);
        SetDlgItemTextA(dialog, ReconcileBalanceEditId, balance);
        DialogAnswerer::Click(dialog, IDOK);
    };
}

// Ticks every row shown, then clicks button.
std::function<void(HWND)> TickAllAnd(int button, std::string* difference = nullptr) {
    // The lambda keeps the difference pointer, so the string it names must outlive the dialog.
    return OnceActive([button, difference](HWND dialog) {
        LVITEMA state = {};
        // The mask limits the change to the check box image, leaving selection and focus as they
        // are; image 2 is the ticked box, 1 the empty one.
        state.stateMask = LVIS_STATEIMAGEMASK;
        state.state = INDEXTOSTATEIMAGEMASK(2);
        // One item at a time, as clicks are: a change of all at once (-1) is
        // one notification on Windows and one per item under Wine.
        int count = static_cast<int>(SendDlgItemMessageA(dialog, ReconcileListId, LVM_GETITEMCOUNT, 0, 0));
        for (int item = 0; item < count; ++item)
            SendDlgItemMessageA(dialog, ReconcileListId, LVM_SETITEMSTATE, static_cast<WPARAM>(item),
                                reinterpret_cast<LPARAM>(&state));
        // Read before the click, because the button may close the window and take its controls
        // with it.
        if (difference) *difference = DialogAnswerer::ItemText(dialog, ReconcileDifferenceId);
        DialogAnswerer::Click(dialog, button);
    });
}
}  // namespace

class ReconcileWorkflowTest : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        // The opening row is marked from the start. With it, 1000.00 - 45.10 + 500.00 = 1454.90 by
        // the end of January; the February payment lies past the statement date and must stay out.
        WriteAccount("CHECK1.CKB", "Household",
                     {{"20260115", 0.0, 1000.0, true, "OPENING BALANCE"},
                      {"20260120", 45.10, 0.0, false, "Grocer"},
                      {"20260122", 0.0, 500.0, false, "Salary"},
                      {"20260210", 10.0, 0.0, false, "Later one"}});
        OpenFile("CHECK1.CKB");
    }
    // Reads the saved file, not the ledger. The file is taken in 128-byte blocks: the first is
    // skipped because it is no transaction, byte 0 of each later one holds the mark, and the
    // description starts at byte 22 and ends at its NUL. An incomplete last block is left out.
    static std::string MarkedDescriptions() {
        std::string bytes = ReadRaw("CHECK1.CKB"), marked;
        for (size_t at = 128; at + 128 <= bytes.size(); at += 128)
            if (bytes[at] == 'R') marked += std::string(bytes.c_str() + at + 22) + "|";
        return marked;
    }
    // One character per transaction in file order, so "RRR-" means that the first three are marked
    // and the fourth is not.
    static std::string Marks() {
        std::string bytes = ReadRaw("CHECK1.CKB"), marks;
        for (size_t at = 128; at + 128 <= bytes.size(); at += 128) marks += bytes[at] == 'R' ? 'R' : '-';
        return marks;
    }
};

TEST_F(ReconcileWorkflowTest, StatementTextsAcceptedAndRefused) {
    struct Case {
        const char *date, *balance;
        bool ok;
        // In the refused cases the key and the ending are fillers that no check reads.
        const char* dateKey;
        Cents ending;
    } cases[] = {
        {"01/31/26", "1,454.90", true, "20260131", 145490},
        {"1/31/26", "-9999999.99", true, "20260131", -999999999},
        {"013126", "0", true, "20260131", 0},
        {"01/32/26", "1.00", false, "", 0},
        {"", "1.00", false, "", 0},
        {"01/31/26", "", false, "", 0},
        {"01/31/26", "-10000000", false, "", 0},
        {"01/31/26", "1 000", false, "", 0},
        {"01/31/26", "12a", false, "", 0},
    };
    for (const Case& c : cases) {
        StatementFigures statement;
        std::string message;
        // ASSERT stops at the first case that goes wrong, so the figures of a refused text are
        // never compared; the streamed texts name the case.
        ASSERT_EQ(ReadStatementTexts(c.date, c.balance, 0, statement, message), c.ok)
            << c.date << " " << c.balance;
        if (!c.ok) {
            EXPECT_FALSE(message.empty());
            continue;
        }
        EXPECT_EQ(statement.dateKey, c.dateKey);
        EXPECT_EQ(statement.ending, c.ending);
    }
}

TEST_F(ReconcileWorkflowTest, DamagedFileIsSaidOnceAndReconcileGoesOn) {
    // The second line breaks off after two fields and has no line end.
    WriteRaw("CHECK1-reconcile.txt", "Tillory reconcile 1\r\nlater\t2026");
    answers.HandleNextDialog(Statement("01/31/26", "1454.90"));
    std::string difference;
    answers.HandleNextDialog(TickAllAnd(ReconcileFinishId, &difference));
    ReconcileCommand(TestState());
    EXPECT_EQ(difference, "0.00");
    std::vector<std::string> captions = answers.CaptionsAndTexts();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_NE(captions[0].find("CHECK1-reconcile.txt"), std::string::npos) << captions[0];
    EXPECT_EQ(captions[1], "[Reconcile] The statement of 01/31/26 is reconciled: 2 transactions marked \"R\".");
    // Every row shown was ticked, yet the February one has no mark: the window did not offer it.
    // The message counts 2 because the opening row was marked already.
    EXPECT_EQ(Marks(), "RRR-");
    EXPECT_DOUBLE_EQ(TestLedger().openingBalance, 1454.90);
    // The leading newline requires the entry to start a line of its own: date key, ending balance
    // in cents, then the number of transactions marked.
    EXPECT_NE(ReadRaw("CHECK1-reconcile.txt").find("\nreconciled\t20260131\t145490\t2\t"), std::string::npos);
}

TEST_F(ReconcileWorkflowTest, UndoLeavesATransactionChangedSinceAlone) {
    answers.HandleNextDialog(Statement("01/31/26", "1454.90"));
    answers.HandleNextDialog(TickAllAnd(ReconcileFinishId));
    ReconcileCommand(TestState());
    ASSERT_EQ(Marks(), "RRR-");
    // Salary's amount changed since (and saved with the next change).
    for (TransNode* node = TestLedger().head; node; node = node->next)
        if (std::string(node->record.description) == "Salary") node->record.deposit = 501.0;
    TestLedger().NoteChangedRecords();

    // Drops the boxes of the reconciliation, so that the texts below belong to the undo alone.
    answers.Clear();
    UndoLastReconcileCommand(TestState());
    std::vector<std::string> texts = answers.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NE(texts[0].find("from the 2 transactions marked by the reconciliation of the statement of 01/31/26"),
              std::string::npos)
        << texts[0];
    EXPECT_EQ(
        texts[1],
        "1 transaction is no longer reconciled.\n1 transaction keeps its \"R\": changed, deleted or unmarked "
        "since the reconciliation:\n    01/22/26");
    // Grocer loses its mark and Salary keeps it; the opening row was marked before the
    // reconciliation, so the undo does not touch it.
    EXPECT_EQ(Marks(), "R-R-");
    // Nothing is left to undo.
    answers.Clear();
    UndoLastReconcileCommand(TestState());
    EXPECT_EQ(answers.Texts(),
              (std::vector<std::string>{"No reconciliation of this account is kept: there is nothing to undo."}));
}

// A save that fails has said so; no word of success follows, and the marks
// stay in the register for the next save.
TEST_F(ReconcileWorkflowTest, FailedSaveIsNoSuccess) {
    // Set after SetUp has written and opened the account, so the fault meets the command's own
    // save.
    FileFaultPlan plan;
    plan.failCreate = true;
    SetFileFaultPlan(plan);
    answers.HandleNextDialog(Statement("01/31/26", "1454.90"));
    answers.HandleNextDialog(TickAllAnd(ReconcileFinishId));
    ReconcileCommand(TestState());
    // Cleared before the first ASSERT, which would leave the test early and carry the fault into
    // later ones.
    ClearFileFaultPlan();
    std::vector<std::string> boxes = answers.CaptionsAndTexts();
    ASSERT_FALSE(boxes.empty());
    // rfind from position 0 finds the text only at the very start, so this is a prefix test.
    EXPECT_EQ(boxes[0].rfind("[Error Saving File]", 0), 0u) << boxes[0];
    for (const std::string& box : boxes) EXPECT_EQ(box.find("reconciled"), std::string::npos) << box;
    // The file still has the marks from SetUp, while the ledger below has already moved on to the
    // new opening balance.
    EXPECT_EQ(Marks(), "R---");
    EXPECT_DOUBLE_EQ(TestLedger().openingBalance, 1454.90);
}

// Finish is one step of Edit > Undo, named for what it did, however many
// marks it set and whether it added an adjustment.
TEST_F(ReconcileWorkflowTest, FinishIsOneStepOfEditUndo) {
    size_t steps = TestAccount().history.Steps();
    // The ticked rows come to 1454.90, which is 4.90 more than this statement, so Finish has a
    // difference to ask about.
    answers.HandleNextDialog(Statement("01/31/26", "1450.00"));
    answers.HandleNextDialog(TickAllAnd(ReconcileFinishId));
    answers.AnswerNextMessageBox(IDYES);  // the balance adjustment
    ReconcileCommand(TestState());
    ASSERT_EQ(MarkedDescriptions(), "OPENING BALANCE|Grocer|Salary|Balance adjustment|");
    EXPECT_EQ(TestAccount().history.Steps(), steps + 1);
    const UndoStep* step = TestAccount().history.NextUndo();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->name, "Reconcile");

    UndoTarget target{TestAccount(), TestGrid(), g_Date, g_hWndMain};
    ASSERT_TRUE(UndoChange(target));
    EXPECT_EQ(MarkedDescriptions(), "OPENING BALANCE|");
    // One leading block and the four original transactions make 640 bytes; a remaining adjustment
    // would add a sixth block.
    EXPECT_EQ(ReadRaw("CHECK1.CKB").size(), 128u * 5);  // the adjustment gone with it
    EXPECT_DOUBLE_EQ(TestLedger().openingBalance, 1000.0);
}
