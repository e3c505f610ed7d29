// What the edit-control procedure does with input before the grid sees it,
// and the edge paths of the guards without an open account.
#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

// Focusing a cell selects its text, so anything that replaces the selection
// changes the text; only a change of the text marks the register modified.
TEST_F(GridTest, OnlyInputThatChangesTextMarksTheRegisterModified) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool modified;
    };
    static const char replacement[] = "pasted";
    const Case cases[] = {
        {"letter", WM_CHAR, 'a', 1, true},
        {"digit", WM_CHAR, '7', 1, true},
        {"backspace", WM_CHAR, '\b', 1, true},
        {"space over the selection", WM_CHAR, ' ', 1, true},
        {"letter above 0x7E", WM_CHAR, 0xE9, 1, true},
        {"tab character", WM_CHAR, '\t', 1, false},
        {"enter character", WM_CHAR, '\r', 1, false},
        {"Delete key", WM_KEYDOWN, VK_DELETE, 1, true},
        {"Home key", WM_KEYDOWN, VK_HOME, 1, false},
        {"cut", WM_CUT, 0, 0, true},
        {"paste", WM_PASTE, 0, 0, true},
        {"the edit control's Delete", WM_CLEAR, 0, 0, true},
        {"replacing the selection", EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement), true},
        {"undo with nothing to undo", WM_UNDO, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(3));
        TestGrid().FocusCell(1, DESCRIPTION_FLD);
        std::string before = CellText(1, DESCRIPTION_FLD);
        SendMessageA(GetFocus(), c.message, c.wParam, c.lParam);
        EXPECT_EQ(TestLedger().Modified(), c.modified);
        // Cut and paste count as changes whatever the clipboard holds.
        if (c.message != WM_PASTE) {
            EXPECT_EQ(CellText(1, DESCRIPTION_FLD) != before, c.modified);
        }
        EXPECT_EQ(FocusRow(), 1);
        EXPECT_TRUE(answerer_.Boxes().empty());
    }
}

// Undo (Ctrl+Z, WM_UNDO) of a change made before the last save is a change too.
TEST_F(GridTest, UndoThatChangesTheTextMarksTheRegisterModified) {
    for (UINT undo : {static_cast<UINT>(WM_UNDO), static_cast<UINT>(EM_UNDO)}) {
        OpenAccount(Numbered(3));
        TestGrid().FocusCell(1, DESCRIPTION_FLD);
        // A change the register does not know of, straight to the edit control.
        CallWindowProcA(g_EditClassProc, GetFocus(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("new"));
        ASSERT_EQ(CellText(1, DESCRIPTION_FLD), "new");
        TestLedger().DiscardChanges();
        SendMessageA(GetFocus(), undo, 0, 0);
        EXPECT_EQ(CellText(1, DESCRIPTION_FLD), "T1");
        EXPECT_TRUE(TestLedger().Modified()) << undo;
    }
}

// Payment 45.10, Space over it, Down: the payment is gone from the screen and so from the file.
TEST_F(GridTest, ASpaceOverAnAmountIsSaved) {
    std::vector<Txn> txns = Numbered(3);
    txns[1].payment = 45.10;
    OpenAccount(txns);
    TestGrid().FocusCell(1, PAYMENT_FLD);
    Type(" ");
    Key(VK_DOWN);
    EXPECT_EQ(SavedRecords()[1].payment, 0.0);
    EXPECT_FALSE(TestLedger().Modified());
}

// A right-click on an empty row, refused because the focused row's date is
// wrong, reads the empty row's date: only the focused row may decide whether
// the register is modified, so its pending change is still saved.
TEST_F(GridTest, ARightClickOnAnEmptyRowKeepsAPendingChange) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Type("changed");
    TestGrid().FocusCell(1, DATE_FLD);
    Type("13/45/24");
    ASSERT_TRUE(TestLedger().Modified());
    // The button going down is what the grid refuses (its release would open
    // the edit control's own menu).
    SendMessageA(ControlHandles[5 * FieldCount + DESCRIPTION_FLD], WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
    ASSERT_EQ(answerer_.Boxes().size(), 1u);  // the date message
    EXPECT_TRUE(TestLedger().Modified());
    TestGrid().FocusCell(1, DATE_FLD);
    Type("01/02/24");
    EXPECT_TRUE(CheckForErrors(TestGrid()));  // the guard of Exit and every command
    EXPECT_STREQ(SavedRecords()[1].description, "changed");
}

TEST_F(GridTest, ReloadingARowShowsItsRecordAgainAfterTyping) {
    OpenAccount(Numbered(3));
    TestGrid().FocusCell(0, DESCRIPTION_FLD);
    Type("typed");
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "typed");
    TestGrid().FillRows(TestRows().topNode);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T0");
    SetCell(2, PAYMENT_FLD, "9");  // changed from outside the grid
    TestGrid().FillRows(TestRows().topNode);
    EXPECT_EQ(CellText(2, PAYMENT_FLD), "1.00");
}

TEST_F(GridTest, EnterAtTheBottomRowMovesToTheDateOfTheNextTransaction) {
    OpenAccount(Numbered(40));
    TestRows().topIndex = 0;
    TestRows().SetTop(0);
    TestGrid().FillRows(TestRows().topNode);
    TestGrid().FocusCell(TestGrid().LastRow(), PAYMENT_FLD);
    Key(VK_RETURN);
    EXPECT_EQ(TestRows().topIndex, 1);
    EXPECT_EQ(CellText(18, DESCRIPTION_FLD), "T19");
    EXPECT_EQ(FocusRow(), 18);
    EXPECT_EQ(FocusField(), DATE_FLD);
    EXPECT_EQ(TestGrid().m_Field, DATE_FLD);
}

TEST_F(GridTest, ReconcilingPastTheDisplayRangeIsRefused) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0.0, 9999999.0, true},
                 {"20240102", "", "Rent", 10.0, 0.0, false},
                 {"20240103", "", "Gift", 0.0, 5.0, false}});
    ASSERT_EQ(EndingText(), "9,999,994.00");
    Click(1, RECONCILE_FLD);
    ASSERT_TRUE(answerer_.Boxes().empty());
    Type("R");
    Key(VK_TAB);
    EXPECT_BOX(answerer_, 0,
               "The opening balance will be too large to display correctly. This transaction with this amount "
               "cannot be reconciled (R).",
               "Data Entry Error");
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(FocusField(), RECONCILE_FLD);  // the cursor stays where the user was
    EXPECT_EQ(TestGrid().m_Field, RECONCILE_FLD);
}

TEST_F(GridTest, WithoutAnOpenAccountNewTransactionAndFindDoNothing) {
    OpenAccount(Numbered(2));
    TestLedger().accountOpen = false;
    EXPECT_FALSE(CheckForErrorBeforeFind(TestGrid()));
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    EXPECT_TRUE(CheckFocusedRow(TestGrid()));
    NewTransaction(TestGrid());
    DeleteTransaction(TestGrid());
    EXPECT_EQ(TestLedger().Count(), 2u);
    GridEvent down;
    down.kind = GridEventKey;
    down.key = GridKeyDown;
    EXPECT_EQ(TestGrid().HandleGridEvent(down), 0);
    EXPECT_EQ(TestLedger().Count(), 2u);
    EXPECT_TRUE(answerer_.Boxes().empty());
}
