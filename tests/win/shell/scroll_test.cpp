// Releasing the scroll-bar thumb: a jump of the grid's top, or only a new
// focused row when everything fits, and nothing when the grid refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/dates.h"
#include "core/register.h"
#include "main_window_fixture.h"
#include "register_view/edit_grid.h"
#include "storage/account_file.h"
#include "win/support/dialog_answerer.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
// Gives each test a created main window with date format 0. A test first opens an account through
// a real file, then sends scroll messages to the window and reads the grid's top, its focused row
// and the Windows focus.
class ThumbTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        g_Date.SetFormat(0);
        ASSERT_NE(Create(), nullptr);
    }
    // The ledger and grid are reached through shared accessors, so rows, the open flag and unsaved
    // changes are dropped here before the next test. RefusedByTheGridNothingElseHappens, for one,
    // ends with the ledger marked modified.
    void TearDown() override {
        TestLedger().accountOpen = false;
        TestLedger().ClearRegister();
        TestLedger().DiscardChanges();
        TestGrid().ResetGrid();
        MainWindowTest::TearDown();
    }
    // An account of `count` dated transactions, opened as Open Account leaves it.
    void OpenAccountOf(int count) {
        std::string path = temp.Path() + "THUMB.CKB";
        ACCOUNTDATA header = {};
        header.fileMarker = AccountFileMarker;
        std::strcpy(header.accountName, "Thumb");
        {
            // The inner block closes the stream, so all records are on disk before OpenAccount
            // reads the file.
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(&header), sizeof header);
            for (int i = 0; i < count; ++i) {
                TransRecord r = {};
                // Days run from 01 to 28 and then wrap: item 27 gets 20260128 and item 28 gets
                // 20260101. In January the day of the month is also the day of the year, so
                // dayOfYear uses the same expression.
                std::snprintf(r.dateKey, sizeof r.dateKey, "202601%02d", 1 + i % 28);
                r.year = 2026;
                r.dayOfYear = static_cast<uint16_t>(1 + i % 28);
                std::snprintf(r.description, sizeof r.description, "Item %d", i);
                r.payment = 1.0;
                out.write(reinterpret_cast<const char*>(&r), sizeof r);
            }
        }
        OpenAccount(TestState(), OpenFor(path.c_str()));
        // A failed ASSERT returns only from this helper and the calling test goes on, so the first
        // two tests check visibleCount themselves.
        ASSERT_TRUE(TestLedger().accountOpen) << path << " did not open";
    }
    void ReleaseThumbAt(int position) {
        // The low word carries the scroll action and the high word the thumb position.
        // SendMessageA returns after the window has handled it, so callers can check the result at
        // once.
        SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position),
                     reinterpret_cast<LPARAM>(g_hScrollBar));
    }
    DialogAnswerer answerer;
};
}  // namespace

TEST_F(ThumbTest, WithMoreRowsThanFitTheTopJumpsAndRowZeroDateGetsTheFocus) {
    OpenAccountOf(25);
    ASSERT_EQ(TestLedger().visibleCount, 25);
    ReleaseThumbAt(20);
    EXPECT_EQ(TestRows().topIndex, 20);
    EXPECT_EQ(GetFocus(), ControlHandles[1]);
    EXPECT_EQ(TestGrid().m_Focus, 0);
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
}

TEST_F(ThumbTest, WhenEverythingFitsOnlyTheFocusMovesToThatRowsDate) {
    OpenAccountOf(10);
    ASSERT_EQ(TestLedger().visibleCount, 10);
    int top = TestRows().topIndex;
    ReleaseThumbAt(5);
    EXPECT_EQ(TestRows().topIndex, top);
    // Each row has seven controls with the date at offset 1, so row 5 has its date at index 7 * 5
    // + 1 = 36.
    EXPECT_EQ(GetFocus(), ControlHandles[7 * 5 + 1]);
    EXPECT_EQ(TestGrid().m_Focus, 5);
}

TEST_F(ThumbTest, RefusedByTheGridNothingElseHappens) {
    OpenAccountOf(25);
    int top = TestRows().topIndex;
    int row = TestGrid().m_Focus;
    // A date that cannot be read in the focused row: the grid refuses to move.
    HWND date = ControlHandles[7 * row + 1];
    SetWindowTextA(date, "99/99/99");
    TestLedger().MarkModified();
    SetFocus(date);
    ReleaseThumbAt(3);
    EXPECT_EQ(TestRows().topIndex, top);
    EXPECT_EQ(TestGrid().m_Focus, row);
    EXPECT_FALSE(answerer.Boxes().empty());  // the date message
}

TEST_F(ThumbTest, ActionsOtherThanLinesPagesAndThumbDoNothing) {
    OpenAccountOf(25);
    // Opening 25 rows has to leave the top above 0, or the Page Up check at the end could not see
    // it go down.
    int top = TestRows().topIndex;
    HWND focus = GetFocus();
    // The high word holds position 3 for each action, so a handler that wrongly moved the grid
    // while the thumb is still being dragged would show here.
    for (WORD action : {SB_THUMBTRACK, SB_TOP, SB_BOTTOM, SB_ENDSCROLL}) {
        SendMessageA(window, WM_VSCROLL, MAKEWPARAM(action, 3), reinterpret_cast<LPARAM>(g_hScrollBar));
        EXPECT_EQ(TestRows().topIndex, top) << action;
        EXPECT_EQ(GetFocus(), focus) << action;
    }
    // Page Up reaches the grid as its key and moves the window of rows up.
    SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_PAGEUP, 0), reinterpret_cast<LPARAM>(g_hScrollBar));
    EXPECT_LT(TestRows().topIndex, top);
}
