// Every path that changes records or their order, followed by what the grid
// shows: the running balances, the two totals, the rows and the scroll bar
// must be what a full pass over the same records gives.
#include <windows.h>

#include <fstream>
#include <functional>

#include "core/balance_result.h"
#include "core/money.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "workflows/import_transactions.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "win/register/grid_fixture.h"
#include "win/support/message_pump.h"
#include "register_view/transaction_commands.h"
#include "storage/account_data.h"
#include "storage/app_paths.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
// Runs a table of edits and compares the grid with a full pass before and after each. The using
// declarations make GridTest's drivers public because the scenarios are lambdas that work through
// a BalanceAuditTest reference and could not reach protected members.
class BalanceAuditTest : public GridTest {
public:
    // GridTest's drivers, for the scenario table.
    using GridTest::accountPath_;
    using GridTest::answerer_;
    using GridTest::Click;
    using GridTest::Command;
    using GridTest::Key;
    using GridTest::Scroll;
    using GridTest::SetCell;
    using GridTest::Type;
    using GridTest::Wheel;

protected:
    // An empty statement_ means that no scenario wrote a statement. Later statements for the same
    // account path overwrite the earlier one, so a single delete is enough.
    void TearDown() override {
        if (!statement_.empty()) DeleteFileA(statement_.c_str());
        GridTest::TearDown();
    }

public:
    // The account file as another program (or Restore) would leave it.
    void WriteAccountFile(const std::vector<Txn>& txns) {
        // The existing header is kept and only the records after it are replaced, so the file
        // still describes the same account.
        std::string header(sizeof(ACCOUNTDATA), '\0');
        {
            // The inner block closes the input before the same file is opened again and truncated.
            // Without it the header would be read from a file still held open during the rewrite.
            std::ifstream in(accountPath_, std::ios::binary);
            in.read(&header[0], static_cast<std::streamsize>(header.size()));
        }
        // Truncating drops all old records; a shorter list would otherwise leave some of them at
        // the end.
        std::ofstream out(accountPath_, std::ios::binary | std::ios::trunc);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        for (const Txn& txn : txns) {
            // Records are stored as the raw bytes of TransRecord, one directly after the other.
            TransRecord record = MakeRecord(txn);
            out.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
    }
    void WriteStatement(const std::string& text) {
        statement_ = accountPath_ + ".statement";
        // Binary mode keeps the "\r\n" of the text as it is; text mode would turn it into
        // "\r\r\n". The temporary stream is closed at the end of the statement, so the file is
        // complete before an import reads it.
        std::ofstream(statement_, std::ios::binary) << text;
    }
    // Path of the last statement written, kept for TearDown.
    std::string statement_;

    // One row of the table: the account to open, the view to open it in and the action to carry
    // out between the two comparisons.
    struct Scenario {
        const char* name;
        int count;
        // Every how many records one is reconciled, starting with the first: 3 marks the indexes
        // 0, 3, 6 and 9 of ten records, and 0 marks none.
        int reconciledEvery;
        bool allView;
        std::function<void(BalanceAuditTest&)> act;
    };
    void Run(const Scenario& s);
};

// Amounts that make every balance distinct; R on some.
std::vector<Txn> Mixed(int count, int reconciledEvery) {
    std::vector<Txn> txns = Numbered(count);
    for (int i = 0; i < count; ++i) {
        // Every third record is a deposit and the others are payments, never both. Index 0
        // deposits 100.00, index 1 pays 2.50, index 2 pays 3.75 and index 3 deposits 103.00.
        txns[i].payment = i % 3 == 0 ? 0.0 : 1.25 * (i + 1);
        txns[i].deposit = i % 3 == 0 ? 100.0 + i : 0.0;
        // The test for a positive value comes first, since a remainder by 0 is undefined.
        txns[i].reconciled = reconciledEvery > 0 && i % reconciledEvery == 0;
    }
    return txns;
}

}  // namespace

// Opens the account, carries out the action and compares, then leaves the row by a key and
// compares again, as a wrong state may show only at the next move. The register and grid are
// emptied at the end because all scenarios share them.
void BalanceAuditTest::Run(const Scenario& s) {
    SCOPED_TRACE(s.name);
    OpenAccount(Mixed(s.count, s.reconciledEvery), s.allView);
    // Asserted before the action, so that a later difference can only come from the action itself.
    // A failure leaves this function but not the table's loop.
    ASSERT_EQ(DifferencesFromFullPass(), "") << "after opening";
    // Forgets messages from opening, so the loop below judges only those the action caused.
    answerer_.Clear();
    s.act(*this);
    // The question before a change and the summary of an import are expected. Other messages, such
    // as a rejected amount, mean that the scenario did not do what its name says.
    for (const RecordedMessageBox& box : answerer_.Boxes())
        if (box.text != "Are you sure?" && box.text.find("imported.") == std::string::npos)
            ADD_FAILURE() << "message: " << box.text;
    EXPECT_EQ(DifferencesFromFullPass(), "");
    // Leaving it by a key must keep it so.
    Key(VK_UP);
    EXPECT_EQ(DifferencesFromFullPass(), "") << "after Up";
    // Closes the account by hand and discards its changes, so that the next scenario opens its own
    // without a leftover edit.
    TestLedger().accountOpen = false;
    TestLedger().ClearRegister();
    TestLedger().DiscardChanges();
    TestGrid().ResetGrid();
}

// Most edits follow one pattern: click to focus the row, set the cell, then leave the row, which
// commits the change and refills the grid. Row numbers count only the records the view shows, so
// the same row can mean different records in the two views.
TEST_F(BalanceAuditTest, EveryChangeShowsWhatAFullPassGives) {
    using T = BalanceAuditTest;
    const Scenario scenarios[] = {
        {"an amount typed in a middle row, then Down", 10, 0, false,
         [](T& t) {
             t.Click(4, PAYMENT_FLD);
             t.SetCell(4, PAYMENT_FLD, "7.77");
             t.Key(VK_DOWN);
         }},
        {"an amount changed and Enter", 10, 4, false,
         [](T& t) {
             // With indexes 0, 4 and 8 reconciled, row 3 of View > Current is index 5, a payment
             // of 7.50. It becomes a deposit, so the payment is cleared as well and the record
             // keeps one amount.
             t.Click(3, DEPOSIT_FLD);
             t.SetCell(3, DEPOSIT_FLD, "55.00");
             t.SetCell(3, PAYMENT_FLD, "");
             t.Key(VK_RETURN);
         }},
        {"R typed in a row of View > All", 10, 0, true,
         [](T& t) {
             // In View > All the record keeps its row after being marked; only the totals change.
             t.Click(5, RECONCILE_FLD);
             t.SetCell(5, RECONCILE_FLD, "R");
             t.Key(VK_DOWN);
         }},
        {"R typed in a row of View > Current", 10, 0, false,
         [](T& t) {
             // In View > Current a marked record leaves the list, so the rows below it move up
             // when the row is left.
             t.Click(5, RECONCILE_FLD);
             t.SetCell(5, RECONCILE_FLD, "R");
             t.Key(VK_DOWN);
         }},
        {"R taken off in View > All", 10, 3, true,
         [](T& t) {
             // Index 3 is one of the reconciled records, so this takes an amount out of the
             // reconciled total.
             t.Click(3, RECONCILE_FLD);
             t.SetCell(3, RECONCILE_FLD, "");
             t.Key(VK_DOWN);
         }},
        {"R typed then a click on another row", 10, 0, true,
         [](T& t) {
             t.Click(2, RECONCILE_FLD);
             t.SetCell(2, RECONCILE_FLD, "R");
             t.Click(6, DESCRIPTION_FLD);
         }},
        {"a date moved earlier", 12, 5, false,
         [](T& t) {
             // Row 8 is the last of the nine outstanding records, index 11. Sorting it forward
             // changes the balances of all records it passes.
             t.Click(8, DATE_FLD);
             t.SetCell(8, DATE_FLD, "01/02/24");
             t.Key(VK_DOWN);
         }},
        {"a date moved later past a reconciled one", 12, 4, true,
         [](T& t) {
             t.Click(1, DATE_FLD);
             t.SetCell(1, DATE_FLD, "01/10/24");
             t.Key(VK_UP);
         }},
        {"a reconciled record's date moved", 12, 4, true,
         [](T& t) {
             // Index 4 is reconciled, so the order changes among records that count towards the
             // reconciled total.
             t.Click(4, DATE_FLD);
             t.SetCell(4, DATE_FLD, "01/01/24");
             t.Key(VK_DOWN);
         }},
        {"Delete Transaction in a middle row", 10, 3, false,
         [](T& t) {
             TestGrid().FocusCell(3, DATE_FLD);
             t.Command(CmdDeleteTransaction);
         }},
        {"Delete Transaction of the last one", 10, 3, false,
         [](T& t) {
             TestGrid().FocusCell(TestRows().lastFilledRow, DATE_FLD);
             t.Command(CmdDeleteTransaction);
         }},
        {"Delete Transaction of the last one, scrolled", 30, 0, false,
         [](T& t) {
             TestGrid().FocusCell(TestRows().lastFilledRow, DATE_FLD);
             t.Command(CmdDeleteTransaction);
         }},
        {"Delete Transaction of the first one, scrolled to the top", 30, 4, true,
         [](T& t) {
             // Row 0 is the first record only after scrolling to the top, and its deletion takes
             // away the very record the grid starts from.
             t.Command(CmdFirstTransaction);
             TestGrid().FocusCell(0, DATE_FLD);
             t.Command(CmdDeleteTransaction);
         }},
        {"Delete then Undo Delete", 10, 3, false,
         [](T& t) {
             TestGrid().FocusCell(2, DATE_FLD);
             t.Command(CmdDeleteTransaction);
             // The focus is moved away before the undo, so the record must return to its own place
             // and not to the focused row.
             TestGrid().FocusCell(0, DATE_FLD);
             t.Command(CmdUndo);
         }},
        {"Delete of a reconciled one then Undo Delete in View > All", 10, 3, true,
         [](T& t) {
             // Index 3 is reconciled: the deletion and the undo both change the reconciled total.
             TestGrid().FocusCell(3, DATE_FLD);
             t.Command(CmdDeleteTransaction);
             t.Command(CmdUndo);
         }},
        {"Undo Delete of the last one, scrolled", 30, 0, false,
         [](T& t) {
             TestGrid().FocusCell(TestRows().lastFilledRow, DATE_FLD);
             t.Command(CmdDeleteTransaction);
             t.Command(CmdUndo);
         }},
        {"New Transaction before a row, filled in", 10, 0, false,
         [](T& t) {
             // The new row is inserted before row 4 and takes that number, so the cells below are
             // set in row 4.
             TestGrid().FocusCell(4, DATE_FLD);
             t.Command(CmdNewTransaction);
             t.SetCell(4, DATE_FLD, "01/04/24");
             t.SetCell(4, DESCRIPTION_FLD, "New");
             t.SetCell(4, DEPOSIT_FLD, "9.00");
             t.Key(VK_DOWN);
         }},
        {"a transaction appended in the new last row", 10, 0, false,
         [](T& t) {
             t.Key(VK_DOWN);
             // The row is taken from m_Focus, since Down has just moved to the blank row after the
             // last record.
             t.SetCell(TestGrid().m_Focus, DATE_FLD, "02/01/24");
             t.SetCell(TestGrid().m_Focus, DESCRIPTION_FLD, "Added");
             t.SetCell(TestGrid().m_Focus, PAYMENT_FLD, "3.00");
             t.Key(VK_DOWN);
         }},
        {"the new last row dropped again", 30, 0, false,
         [](T& t) {
             t.Key(VK_DOWN);
             // Leaving the blank row without an entry drops it, and the rows and the scroll bar
             // must shrink again.
             t.Key(VK_UP);
         }},
        {"View > All then View > Current", 20, 3, false,
         [](T& t) {
             t.Command(CmdViewAll);
             t.Command(CmdViewCurrent);
         }},
        {"an amount in View > All, then View > Current", 20, 3, true,
         [](T& t) {
             t.Click(2, PAYMENT_FLD);
             t.SetCell(2, PAYMENT_FLD, "2.50");
             t.Key(VK_DOWN);
             t.Command(CmdViewCurrent);
         }},
        {"First Transaction, Page Down and Last Transaction", 60, 5, false,
         [](T& t) {
             t.Command(CmdFirstTransaction);
             t.Key(VK_NEXT);
             t.Command(CmdLastTransaction);
         }},
        {"an amount at the top, then Page Down", 60, 0, false,
         [](T& t) {
             // A change in the first record alters every balance after it, including those Page
             // Down brings on to the screen only afterwards.
             t.Command(CmdFirstTransaction);
             t.Click(0, PAYMENT_FLD);
             t.SetCell(0, PAYMENT_FLD, "40.00");
             t.Key(VK_NEXT);
         }},
        {"Import of three transactions that sort among the others", 10, 3, false,
         [](T& t) {
             // The three entries are out of date order and include one deposit, so the import has
             // to place each among the existing records by its date.
             t.WriteStatement(
                 "!Type:Bank\r\nD01/03/2024\r\nT-4.00\r\nPFirst import\r\n^\r\nD01/20/2024\r\nT-5.00\r\n"
                 "PCorner shop\r\n^\r\nD01/01/2024\r\nT25.00\r\nPRefund\r\n^\r\n");
             // Registered before the import, because the dialog is answered while ImportFile is
             // still running.
             t.answerer_.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDOK); });
             ImportFile(TestState(), t.statement_);
         }},
        {"Import while scrolled, before the top row", 40, 0, false,
         [](T& t) {
             // The entry sorts above the rows on the screen: the top row's index moves by one, and
             // the balances shown drop by 4.00 although none of their records changed.
             t.WriteStatement("!Type:Bank\r\nD01/02/2024\r\nT-4.00\r\nPEarly\r\n^\r\n");
             t.answerer_.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDOK); });
             ImportFile(TestState(), t.statement_);
         }},
        // Tab within the row commits R without refilling: the grid catches up when the row is left.
        {"R typed, Tab, then Down in View > All", 10, 0, true,
         [](T& t) {
             t.Click(5, RECONCILE_FLD);
             t.SetCell(5, RECONCILE_FLD, "R");
             t.Key(VK_TAB);
             t.Key(VK_DOWN);
         }},
        {"R typed, Tab, then Down in View > Current", 10, 0, false,
         [](T& t) {
             // The marked record no longer belongs in this view, yet stays in its row after Tab.
             // Down has to take it out and still end in a valid row.
             t.Click(5, RECONCILE_FLD);
             t.SetCell(5, RECONCILE_FLD, "R");
             t.Key(VK_TAB);
             t.Key(VK_DOWN);
         }},
        // Tab out of an amount stays in the row and refills nothing, as R does.
        {"an amount typed, Tab, then a click on another row", 10, 3, false,
         [](T& t) {
             t.Click(5, PAYMENT_FLD);
             // Typed key by key into the focused cell, replacing the 11.25 of index 8; the Tab
             // then commits it within the row.
             t.Type("12.00");
             t.Key(VK_TAB);
             t.Click(2, DEPOSIT_FLD);
         }},
        {"amounts typed in two rows with Tab, then Down", 10, 3, false,
         [](T& t) {
             t.Click(5, PAYMENT_FLD);
             t.Type("12.00");
             t.Key(VK_TAB);
             // The second change lies above the first. Recalculating only from row 5 on would
             // leave rows 2 to 4 with old balances.
             t.Click(2, DEPOSIT_FLD);
             t.Type("3.00");
             t.Key(VK_TAB);
             t.Key(VK_DOWN);
         }},
        {"an amount typed then Enter in the last row", 10, 0, false,
         [](T& t) {
             t.Click(TestRows().lastFilledRow, PAYMENT_FLD);
             t.SetCell(TestRows().lastFilledRow, PAYMENT_FLD, "12.00");
             t.Key(VK_RETURN);
         }},
        {"an amount typed then Down from row 18", 40, 0, false,
         [](T& t) {
             t.Command(CmdFirstTransaction);
             // LastRow is the bottom row of the grid, so Down has to commit the amount and scroll
             // in one step.
             t.Click(TestGrid().LastRow(), PAYMENT_FLD);
             t.SetCell(TestGrid().LastRow(), PAYMENT_FLD, "12.00");
             t.Key(VK_DOWN);
         }},
        {"an amount typed then Page Up", 40, 4, false,
         [](T& t) {
             t.Click(10, DEPOSIT_FLD);
             t.SetCell(10, DEPOSIT_FLD, "1000.00");
             // The payment is cleared so that the record holds only the new deposit, which is
             // large enough to show in every later balance.
             t.SetCell(10, PAYMENT_FLD, "");
             t.Key(VK_PRIOR);
         }},
        {"R typed then Page Down", 40, 0, false,
         [](T& t) {
             t.Command(CmdFirstTransaction);
             t.Click(3, RECONCILE_FLD);
             t.SetCell(3, RECONCILE_FLD, "R");
             // Two changes meet here: the marked record leaves the list while the grid scrolls by
             // a page.
             t.Key(VK_NEXT);
         }},
        {"R typed then the wheel", 40, 0, false,
         [](T& t) {
             t.Click(3, RECONCILE_FLD);
             t.SetCell(3, RECONCILE_FLD, "R");
             // One notch of the wheel, forward. The row is left without a key or a click, and the
             // mark must still be counted.
             t.Wheel(120);
         }},
        {"an amount typed then the scroll bar's thumb", 40, 0, false,
         [](T& t) {
             t.Click(3, PAYMENT_FLD);
             t.SetCell(3, PAYMENT_FLD, "8.00");
             // Jumps straight to position 5, so the rows are refilled from another top while an
             // amount has just been typed.
             t.Scroll(SB_THUMBPOSITION, 5);
         }},
        {"the new last row deleted by Delete Transaction", 10, 0, false,
         [](T& t) {
             t.Key(VK_DOWN);
             // The blank row is removed by the command here, not by moving away from it.
             t.Command(CmdDeleteTransaction);
         }},
        {"Delete Transaction in row 0 scrolled to the last", 30, 0, false,
         [](T& t) {
             t.Command(CmdLastTransaction);
             t.Key(VK_NEXT);
             // Row 0 holds the record the screen starts with; after its deletion the grid needs
             // another one as its top.
             TestGrid().FocusCell(0, DATE_FLD);
             t.Command(CmdDeleteTransaction);
         }},
        {"Delete of the last outstanding one after a reconciled one", 4, 0, false,
         [](T& t) {
             // Once index 2 is marked, the view shows indexes 0, 1 and 3. Deleting index 3 leaves
             // a reconciled record directly before it in the register, and the last outstanding
             // one is index 1.
             t.Click(2, RECONCILE_FLD);
             t.SetCell(2, RECONCILE_FLD, "R");
             t.Key(VK_DOWN);
             TestGrid().FocusCell(TestRows().lastFilledRow, DATE_FLD);
             t.Command(CmdDeleteTransaction);
         }},
        {"Undo Delete of a reconciled one into View > Current", 10, 3, true,
         [](T& t) {
             TestGrid().FocusCell(3, DATE_FLD);
             t.Command(CmdDeleteTransaction);
             // The undo happens in a view that does not show the record: the reconciled total must
             // change while no row is added.
             t.Command(CmdViewCurrent);
             t.Command(CmdUndo);
         }},
        {"Undo Delete above the top row, scrolled", 40, 0, false,
         [](T& t) {
             t.Command(CmdFirstTransaction);
             TestGrid().FocusCell(1, DATE_FLD);
             t.Command(CmdDeleteTransaction);
             // Scrolls away first, so the record returns above the visible rows. The top row's
             // index and all balances shown have to follow.
             t.Command(CmdLastTransaction);
             t.Command(CmdUndo);
         }},
        {"a date format change after an amount", 10, 0, false,
         [](T& t) {
             t.Click(3, PAYMENT_FLD);
             t.SetCell(3, PAYMENT_FLD, "8.00");
             // Switching to another format and back refills the dates twice, and the amount typed
             // before must survive both.
             t.Command(CmdDateFormatFirst + 1);
             t.Command(CmdDateFormatFirst);
         }},
        {"Account Info after an amount", 10, 3, false,
         [](T& t) {
             t.Click(3, PAYMENT_FLD);
             t.SetCell(3, PAYMENT_FLD, "8.00");
             t.answerer_.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDOK); });
             t.Command(CmdAccountInfo);
         }},
        {"the file replaced on disk and opened again, as Restore from Backup does", 10, 3, false,
         [](T& t) {
             t.Click(3, PAYMENT_FLD);
             t.SetCell(3, PAYMENT_FLD, "8.00");
             t.Key(VK_DOWN);
             std::vector<Txn> older = Mixed(25, 2);
             // Replaces the ten records on disk with 25, half of them reconciled. After reopening,
             // nothing of the old register may remain, not even the 8.00 committed above.
             t.WriteAccountFile(older);
             ::OpenAccount(TestState(), OpenFor(t.accountPath_.c_str()));
         }},
        {"Import in View > All while R was just typed", 10, 0, true,
         [](T& t) {
             t.Click(2, RECONCILE_FLD);
             t.SetCell(2, RECONCILE_FLD, "R");
             t.WriteStatement("!Type:Bank\r\nD01/02/2024\r\nT-4.00\r\nPEarly\r\n^\r\n");
             // Commits the mark still in the cell before ImportFile, which is called directly
             // here, changes the records. A failed assertion leaves only this lambda, and Run
             // still compares.
             ASSERT_TRUE(CheckForErrors(TestGrid()));
             t.answerer_.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDOK); });
             ImportFile(TestState(), t.statement_);
         }},
        {"a description completed with its amount in the new row, then Down", 10, 0, false,
         [](T& t) {
             t.Key(VK_DOWN);
             // The date is typed as digits only. Two Tabs then lead past Num to the description,
             // where "T" is completed from an earlier record together with its amount.
             t.Type("020124");
             t.Key(VK_TAB);
             t.Key(VK_TAB);
             t.Type("T");
             t.Key(VK_TAB);
             t.Key(VK_DOWN);
         }},
        {"every transaction reconciled, in View > Current", 6, 1, false,
         [](T& t) {
             // With every record reconciled, View > Current has no record to show, while the
             // totals must still be right.
             t.Command(CmdViewAll);
             t.Command(CmdViewCurrent);
         }},
        {"the last outstanding ones reconciled in View > Current", 4, 2, false,
         [](T& t) {
             t.Click(0, RECONCILE_FLD);
             t.SetCell(0, RECONCILE_FLD, "R");
             t.Key(VK_DOWN);
             // Row 0 is a different record now. Indexes 1 and 3 were outstanding; marking index 1
             // took it out of the view and moved index 3 up. The second mark empties the list.
             t.Click(0, RECONCILE_FLD);
             t.SetCell(0, RECONCILE_FLD, "R");
             t.Key(VK_DOWN);
         }},
        {"the new last row dropped by Page Up", 30, 0, false,
         [](T& t) {
             t.Key(VK_DOWN);
             t.Key(VK_PRIOR);
         }},
        {"the new last row at row 18 dropped by Page Up", 40, 0, false,
         [](T& t) {
             t.Click(TestRows().lastFilledRow, PAYMENT_FLD);
             t.Type("2.00");
             // Enter in the last filled row opens the blank one at the bottom of the grid. Page Up
             // then has to drop it and scroll at the same time.
             t.Key(VK_RETURN);
             t.Key(VK_PRIOR);
         }},
    };
    for (const Scenario& s : scenarios) Run(s);
}

// Checks the comparison itself: if it missed stale balances, all the scenarios would pass without
// proving anything.
TEST_F(BalanceAuditTest, TheComparisonSeesBalancesLeftStale) {
    OpenAccount(Mixed(10, 3));
    ASSERT_EQ(DifferencesFromFullPass(), "");
    // An amount written behind the register's back, without its note.
    TestRows().rowNodes[2]->record.payment += 5.0;
    // Shows the changed record again but has no sign that balances must be recalculated, so the
    // old ones stay.
    TestGrid().FillRows(TestRows().topNode);
    std::string found = DifferencesFromFullPass();
    // All three places have to be reported: the balance in the record, the ending total and the
    // balance shown in row 2.
    EXPECT_NE(found.find("balance of T"), std::string::npos) << found;
    EXPECT_NE(found.find("ending"), std::string::npos) << found;
    EXPECT_NE(found.find("row 2 balance"), std::string::npos) << found;
    // With the note made, the next fill recalculates, and the difference disappears without
    // undoing the 5.00.
    TestLedger().NoteChangedRecords();
    TestGrid().FillRows(TestRows().topNode);
    EXPECT_EQ(DifferencesFromFullPass(), "");
}

// Balance Checkbook right after R is typed, without leaving the row: the
// command's guard commits the mark, and the result compares the statement with
// the reconciled total a full pass gives.
TEST_F(BalanceAuditTest, BalanceCheckbookCountsAnRJustTyped) {
    for (bool allView : {false, true}) {
        SCOPED_TRACE(allView ? "View > All" : "View > Current");
        OpenAccount(Mixed(10, 3), allView);
        // Row 1 is index 1 in View > All and index 2 in View > Current. Both are unreconciled, so
        // the count below is five in either view.
        Click(1, RECONCILE_FLD);
        Type("R");
        answerer_.Clear();
        // Set up before the command, which does not return until its dialog is closed.
        answerer_.HandleNextDialog([](HWND dialog) {
            // The same 0.00 is passed to BalanceResultText below as the statement's balance.
            SetDlgItemTextA(dialog, 2120, "0.00");
            DialogAnswerer::Click(dialog, IDOK);
        });
        Command(CmdBalance);

        std::vector<TransRecord> records;
        for (TransNode* n = TestLedger().head; n; n = n->next) records.push_back(n->record);
        // A second register built from copies of the records and calculated from the start, so the
        // expected total owes nothing to the balances the ledger kept up to date.
        Register copy;
        copy.AppendRecords(records.data(), records.size());
        copy.Recalculate();
        int marked = 0;
        for (const TransRecord& r : records) marked += IsReconciled(r);
        EXPECT_EQ(marked, 5);  // the four of the file and the one typed
        // back() on an empty list is undefined, so the test stops here if no result was shown.
        ASSERT_FALSE(answerer_.Boxes().empty());
        EXPECT_EQ(answerer_.Boxes().back().text, BalanceResultText(0.0, copy.openingBalance));
        EXPECT_EQ(DifferencesFromFullPass(), "");
        // The second pass opens the account again in the other view and must not meet the mark or
        // the changes of this one.
        TestLedger().accountOpen = false;
        TestLedger().ClearRegister();
        TestLedger().DiscardChanges();
        TestGrid().ResetGrid();
    }
}
