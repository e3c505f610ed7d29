// What the edit-control procedure does with input before the grid sees it,
// and the edge paths of the guards without an open account.
#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"

TEST_F(GridTest, OnlyInputThatChangesTextMarksTheRegisterModified) {
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        bool modified;
    };
    const Case cases[] = {
        {"letter", WM_CHAR, 'a', true},
        {"digit", WM_CHAR, '7', true},
        {"backspace", WM_CHAR, '\b', true},
        {"space", WM_CHAR, ' ', false},
        {"tab character", WM_CHAR, '\t', false},
        {"enter character", WM_CHAR, '\r', false},
        {"Delete key", WM_KEYDOWN, VK_DELETE, true},
        {"Home key", WM_KEYDOWN, VK_HOME, false},
        {"cut", WM_CUT, 0, true},
        {"paste", WM_PASTE, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(3));
        g_Grid.FocusCell(1, DESCRIPTION_FLD);
        std::string before = CellText(1, DESCRIPTION_FLD);
        SendMessageA(GetFocus(), c.message, c.wParam, 1);
        EXPECT_EQ(g_Register.modified, c.modified);
        if (c.message == WM_CHAR && (c.wParam == '\t' || c.wParam == '\r')) {
            EXPECT_EQ(CellText(1, DESCRIPTION_FLD), before);  // swallowed
        }
        EXPECT_EQ(FocusRow(), 1);
        EXPECT_TRUE(answerer_.Boxes().empty());
    }
}

TEST_F(GridTest, ReloadingARowShowsItsRecordAgainAfterTyping) {
    OpenAccount(Numbered(3));
    g_Grid.FocusCell(0, DESCRIPTION_FLD);
    Type("typed");
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "typed");
    g_Register.FillRows(g_Register.topNode);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T0");
    SetCell(2, PAYMENT_FLD, "9");  // changed from outside the grid
    g_Register.FillRows(g_Register.topNode);
    EXPECT_EQ(CellText(2, PAYMENT_FLD), "1.00");
}

TEST_F(GridTest, EnterAtTheBottomRowMovesToTheDateOfTheNextTransaction) {
    OpenAccount(Numbered(40));
    g_Register.topIndex = 0;
    g_Register.SetTop(0);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(LastRow, PAYMENT_FLD);
    Key(VK_RETURN);
    EXPECT_EQ(g_Register.topIndex, 1);
    EXPECT_EQ(CellText(18, DESCRIPTION_FLD), "T19");
    EXPECT_EQ(FocusRow(), 18);
    EXPECT_EQ(FocusField(), DATE_FLD);
    EXPECT_EQ(g_Grid.m_Field, DATE_FLD);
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
    EXPECT_EQ(g_Grid.m_Field, RECONCILE_FLD);
}

TEST_F(GridTest, WithoutAnOpenAccountNewTransactionAndFindDoNothing) {
    OpenAccount(Numbered(2));
    g_Register.accountOpen = false;
    EXPECT_FALSE(CheckForErrorBeforeFind(g_hWndMain));
    EXPECT_TRUE(CheckForErrors(g_hWndMain));
    EXPECT_TRUE(CheckFocusedRow());
    NewTransaction();
    DeleteTransaction();
    EXPECT_EQ(g_Register.Count(), 2u);
    GridEvent down;
    down.kind = GridEventKey;
    down.key = GridKeyDown;
    EXPECT_EQ(g_Grid.HandleGridEvent(down), 0);
    EXPECT_EQ(g_Register.Count(), 2u);
    EXPECT_TRUE(answerer_.Boxes().empty());
}
