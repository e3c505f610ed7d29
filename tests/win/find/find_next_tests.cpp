// Find Next through the real main window: the order of the hits, wrapping,
// scrolling a hit into view, the failure message and the Find command.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/find/find_fixture.h"
#include "workflows/find.h"
#include "workflows/find_dialog.h"
#include "workflows/finder_win.h"
#include "win/support/test_window.h"

namespace {
// "12" in the date (twice), Num, description (twice) and payment of the
// second transaction and in the date and deposit of the third.  A row holds
// one amount: the other one shows as 0.00 to the search.
const std::vector<FixtureTransaction> kSmallAccount = {
    {"01/05/25", "", "OPENING BALANCE", 0, 500, true},
    {"02/01/25", "101", "Rent", 400, 0, false},
    {"12/12/25", "312", "Lot 12 and 12b", 12, 0, false},
    {"12/20/25", "", "Groceries", 0, 112, false},
};

// Returns null when the command opened no dialog, so callers assert on the result before pressing
// Find Next. The text is set after the command because the command itself may fill in text
// selected in the cell; what is passed here replaces it.
HWND OpenFindDialog(const char* text, bool wholeWord = false, bool matchCase = false) {
    SendFindCommand();
    HWND dialog = FindDialogWindow();
    if (dialog) SetFindWhat(dialog, text, wholeWord, matchCase);
    return dialog;
}

using FindNextTest = FindWindowTest;
}  // namespace

// Each case presses Find Next once per listed hit and compares the grid with that entry. In "Lot
// 12 and 12b" the hits lie at 4 to 6 and 11 to 13, so the description is visited twice before the
// search goes on to the payment.
TEST_F(FindNextTest, VisitsEveryOccurrenceInFieldOrderAndWrapsSilently) {
    // The one transaction the Current view shows has "0" in all five fields.
    const std::vector<FixtureTransaction> single = {
        {"01/05/25", "", "OPENING BALANCE", 0, 500, true},
        {"10/13/25", "30", "X0", 1.5, 0, false},
    };
    struct Case {
        const char* name;
        const std::vector<FixtureTransaction>* account;
        // Also used to fill the dialog; every pass opens a new one.
        const char* text;
        int startField;                   // caret at 0 in this field of row 0
        std::vector<CellSelection> hits;  // the last one is the wrap to the first
    } cases[] = {
        {"across transactions",
         &kSmallAccount,
         "12",
         NUM_FLD,
         // Rows count only the unreconciled transactions.
         {{1, DATE_FLD, 0, 2},
          {1, DATE_FLD, 3, 5},
          {1, NUM_FLD, 1, 3},
          {1, DESCRIPTION_FLD, 4, 6},
          {1, DESCRIPTION_FLD, 11, 13},
          {1, PAYMENT_FLD, 0, 2},
          {2, DATE_FLD, 0, 2},
          {2, DEPOSIT_FLD, 1, 3},
          {1, DATE_FLD, 0, 2}}},
        // The empty Deposit cell is searched as "0.00": three hits there that the
        // cell cannot show, and still the search moves on.
        {"within one transaction",
         &single,
         "0",
         DATE_FLD,
         {{0, DATE_FLD, 1, 2},
          {0, NUM_FLD, 1, 2},
          {0, DESCRIPTION_FLD, 1, 2},
          {0, PAYMENT_FLD, 3, 4},
          {0, DEPOSIT_FLD, 0, 1},
          {0, DEPOSIT_FLD, 2, 3},
          {0, DEPOSIT_FLD, 3, 4},
          {0, DATE_FLD, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The search starts at the caret.
        LoadFixtureAccount(*c.account, "ORDER.CKB", /*currentView=*/true, 0, c.startField);
        // Collapses whatever selection loading left to a caret before the first character. In the
        // second case the "0" at position 1 of "10/13/25" must still lie ahead of the caret to be
        // the first hit.
        SendMessageA(ControlHandles[c.startField], EM_SETSEL, 0, 0);
        HWND dialog = OpenFindDialog(c.text);
        ASSERT_NE(dialog, nullptr);
        DialogAnswerer answerer;
        // The Find dialog stays open throughout, so it must not be counted among the unexpected
        // dialogs checked after the loop.
        DialogAnswerer::Ignore(dialog);
        for (size_t n = 0; n < c.hits.size(); n++) {
            SCOPED_TRACE(n);
            PressFindNext(dialog);
            const CellSelection& want = c.hits[n];  // the match in the searched text
            CellSelection got = CurrentSelection();
            EXPECT_EQ(got.row, want.row);
            EXPECT_EQ(got.field, want.field);
            // The finder is asked as well, because the cell alone cannot tell the three Deposit
            // hits apart: its text is empty and its selection is 0 to 0 for each.
            EXPECT_EQ(Finder::GetFinder().Search().matchStart, want.start);
            EXPECT_EQ(Finder::GetFinder().Search().matchEnd, want.end);
            // The cell selects the match as far as its text reaches.
            int shown = (int)CellText(want.row, want.field).size();
            // For the Deposit hit from 2 to 3 the cell shows nothing, so shown is 0 and both
            // expected ends become 0. For "312" shown is 3 and the hit from 1 to 3 is unchanged.
            EXPECT_EQ(got.start, std::min(want.start, shown));
            EXPECT_EQ(got.end, std::min(want.end, shown));
            // The keyboard focus stays in the dialog.
            EXPECT_TRUE(GetFocus() == dialog || IsChild(dialog, GetFocus()));
        }
        // The last press wrapped to the first hit, so an empty list here also proves that wrapping
        // gives no message.
        EXPECT_TRUE(answerer.Boxes().empty());
        EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
        EXPECT_EQ(FindDialogWindow(), dialog);
        // Closed before the next account is loaded, so that the next pass begins without a dialog.
        CloseFindDialog();
    }
}

// The caret, not the last hit, decides where the search goes on. Continuing from the first hit, 0
// to 2 in the date, would give 3 to 5 in the same date instead of the description.
TEST_F(FindNextTest, ResumesAtTheCaretTheUserMoved) {
    LoadFixtureAccount(kSmallAccount, "SMALL.CKB", true, 0, DATE_FLD);
    HWND dialog = OpenFindDialog("12");
    ASSERT_NE(dialog, nullptr);
    PressFindNext(dialog);  // the first hit, in row 1's date, and the account is known
    ASSERT_EQ(CurrentSelection().field, DATE_FLD);
    // Caret in the description of row 1, after the first "12".
    TestGrid().SetCurrentCell(1, DESCRIPTION_FLD);
    // The handles lie row after row with seven fields each, so 7 * 1 selects row 1. Position 7 is
    // past the first "12", which ends at 6, and before the second, which starts at 11.
    SendMessageA(ControlHandles[7 * 1 + DESCRIPTION_FLD], EM_SETSEL, 7, 7);
    PressFindNext(dialog);
    CellSelection got = CurrentSelection();
    EXPECT_EQ(got.row, 1);
    EXPECT_EQ(got.field, DESCRIPTION_FLD);
    EXPECT_EQ(got.start, 11);
    EXPECT_EQ(got.end, 13);
}

// Without options "abc" finds "ABC Market". As a whole word "Bank" passes over "Banking fee" and
// matches in "State Bank.", where the full stop ends the word. With matching case "bank" finds
// nothing, since both candidates have a capital B.
TEST_F(FindNextTest, OptionsOfTheDialogReachTheSearch) {
    const std::vector<FixtureTransaction> account = {
        {"03/01/25", "", "Banking fee", 5, 0, false},
        {"03/02/25", "", "ABC Market", 20, 0, false},
        {"03/03/25", "", "State Bank.", 0, 50, false},
    };
    struct Case {
        const char* text;
        bool wholeWord, matchCase;
        // A negative row stands for a text that is not found; field and start are then not looked
        // at.
        int row, field, start;
    } cases[] = {
        {"abc", false, false, 1, DESCRIPTION_FLD, 0},
        {"Bank", true, false, 2, DESCRIPTION_FLD, 6},
        {"bank", false, true, -1, 0, 0},  // not found anywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LoadFixtureAccount(account, "OPTIONS.CKB", true, 0, DATE_FLD);
        // The loop closes no dialog itself: a new Find command closes one that is still open.
        HWND dialog = OpenFindDialog(c.text, c.wholeWord, c.matchCase);
        ASSERT_NE(dialog, nullptr);
        DialogAnswerer answerer;
        DialogAnswerer::Ignore(dialog);
        PressFindNext(dialog);
        if (c.row < 0) {
            // Comparing the whole list also requires that the message came exactly once.
            EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Cannot find \"bank\""});
            continue;
        }
        EXPECT_TRUE(answerer.Boxes().empty());
        CellSelection got = CurrentSelection();
        EXPECT_EQ(got.row, c.row);
        EXPECT_EQ(got.field, c.field);
        EXPECT_EQ(got.start, c.start);
    }
}

// A failed search has to leave the grid as it was: the same row and field and the same selection,
// with the dialog still open and focused.
TEST_F(FindNextTest, TextFoundNowhereGivesTheMessageAndPutsEverythingBack) {
    LoadFixtureAccount(kSmallAccount, "SMALL.CKB", true, 2, DESCRIPTION_FLD);
    HWND cell = ControlHandles[7 * 2 + DESCRIPTION_FLD];
    // A real selection rather than a caret, so that losing either end shows up below. The Find
    // command offers the selected "oce" as find text, which "zzz" then replaces.
    SendMessageA(cell, EM_SETSEL, 2, 5);
    HWND dialog = OpenFindDialog("zzz");
    ASSERT_NE(dialog, nullptr);
    DialogAnswerer answerer;
    DialogAnswerer::Ignore(dialog);
    PressFindNext(dialog);
    // Asserted, because the lines below index the first box.
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Cannot find \"zzz\"");
    EXPECT_EQ(answerer.Boxes()[0].caption, "Tillory");
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
    // Read after the message box has closed: the focus must be back in the dialog, not in the
    // grid.
    HWND focus = GetFocus();
    EXPECT_TRUE(focus == dialog || IsChild(dialog, focus));
    CellSelection got = CurrentSelection();
    EXPECT_EQ(got.row, 2);
    EXPECT_EQ(got.field, DESCRIPTION_FLD);
    EXPECT_EQ(got.start, 2);
    EXPECT_EQ(got.end, 5);
    EXPECT_EQ(FindDialogWindow(), dialog);
}

// The match is the record with index 24 of 30. It has to be scrolled to the top, so it is found in
// row 0 while topIndex and the scroll bar both stand at 24.
TEST_F(FindNextTest, AHitBeyondTheFirstScreenBecomesTheTopRow) {
    std::vector<FixtureTransaction> account;
    static char dates[30][9];
    for (int n = 0; n < 30; n++) {
        // Two digits for the day keep each date at eight characters, which with the terminator
        // fills the nine bytes. Index 24 becomes "04/25/25".
        snprintf(dates[n], sizeof dates[n], "04/%02d/25", n + 1);
        account.push_back({dates[n], "", n == 24 ? "Needle" : "Hay", 1, 0, false});
    }
    LoadFixtureAccount(account, "LONG.CKB", true, 0, DATE_FLD);
    // Lower case on purpose: with matching case off it still finds "Needle".
    HWND dialog = OpenFindDialog("needle");
    ASSERT_NE(dialog, nullptr);
    DialogAnswerer answerer;
    DialogAnswerer::Ignore(dialog);
    PressFindNext(dialog);
    EXPECT_TRUE(answerer.Boxes().empty());
    EXPECT_EQ(TestRows().topIndex, 24);
    CellSelection got = CurrentSelection();
    EXPECT_EQ(got.row, 0);
    EXPECT_EQ(got.field, DESCRIPTION_FLD);
    EXPECT_EQ(got.start, 0);
    EXPECT_EQ(got.end, 6);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "Needle");
    EXPECT_EQ(GetScrollPos(g_hScrollBar, SB_CTL), 24);
}

// With the top at index 3, the match at index 6 stands in row 3. Taking the index for the row
// would select row 6, which then shows index 9, a "Hay".
TEST_F(FindNextTest, AHitOnAShortAccountLeftScrolledIsShownInItsRow) {
    std::vector<FixtureTransaction> account;
    static char dates[10][9];
    for (int n = 0; n < 10; n++) {
        snprintf(dates[n], sizeof dates[n], "05/%02d/25", n + 1);
        account.push_back({dates[n], "", n == 6 ? "Needle" : "Hay", 1, 0, false});
    }
    LoadFixtureAccount(account, "SHORT.CKB", true, 0, DATE_FLD);
    // Left scrolled, as after deleting transactions from a longer account.
    TestRows().topIndex = 3;
    // The top is moved first, because FillRows is then given the new topNode; the focus comes
    // last, when row 0 already shows its new record.
    TestRows().SetTop(3);
    TestGrid().FillRows(TestRows().topNode);
    TestGrid().FocusCell(0, DATE_FLD);
    HWND dialog = OpenFindDialog("Needle");
    ASSERT_NE(dialog, nullptr);
    PressFindNext(dialog);
    CellSelection got = CurrentSelection();
    // The row is not fixed by the test: wherever the hit is shown, the selected row must be the
    // one that holds the text.
    EXPECT_EQ(CellText(got.row, DESCRIPTION_FLD), "Needle");
    EXPECT_EQ(got.field, DESCRIPTION_FLD);
    EXPECT_EQ(got.start, 0);
    EXPECT_EQ(got.end, 6);
}

TEST_F(FindNextTest, SelectedTextBecomesTheFindText) {
    LoadFixtureAccount(kSmallAccount, "SMALL.CKB", true, 0, DESCRIPTION_FLD);
    // A different earlier text makes it visible that the selection replaces it.
    FindDialog::GetFindDialog().SetFindText("previous");
    HWND cell = ControlHandles[DESCRIPTION_FLD];
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "Rent");
    SendMessageA(cell, EM_SETSEL, 1, 3);
    SendFindCommand();
    HWND dialog = FindDialogWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogAnswerer::ItemText(dialog, 2310), "en");
    // Opening the dialog must not disturb the selection it took the text from.
    CellSelection got = CurrentSelection();
    EXPECT_EQ(got.start, 1);
    EXPECT_EQ(got.end, 3);

    // Without a selection the previous find text stays.
    CloseFindDialog();
    // Start and end are equal, so nothing is selected. The text expected is the "en" of the
    // command before, not "previous".
    SendMessageA(cell, EM_SETSEL, 2, 2);
    SendFindCommand();
    dialog = FindDialogWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(DialogAnswerer::ItemText(dialog, 2310), "en");
}

TEST_F(FindNextTest, AMenuOpeningOrANewFindCommandClosesTheDialog) {
    LoadFixtureAccount(kSmallAccount, "SMALL.CKB", true, 0, DATE_FLD);
    HWND first = OpenFindDialog("Rent");
    ASSERT_NE(first, nullptr);
    // Sent while the first dialog is still open: it must be destroyed, not left behind the second.
    SendFindCommand();
    HWND second = FindDialogWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(IsWindow(first));

    // Windows sends this message when a menu is about to open. Sending it directly triggers the
    // same handling without entering the menu's own message loop.
    SendMessageA(main_, WM_INITMENUPOPUP, (WPARAM)GetSubMenu(GetMenu(main_), 0), 0);
    EXPECT_EQ(FindDialogWindow(), nullptr);
    EXPECT_FALSE(IsWindow(second));
}

TEST_F(FindNextTest, AnotherAccountStartsFromItsFirstTransaction) {
    LoadFixtureAccount(kSmallAccount, "SMALL.CKB", true, 0, DATE_FLD);
    HWND dialog = OpenFindDialog("Groceries");
    ASSERT_NE(dialog, nullptr);
    // This search makes SMALL.CKB the account last searched, so the next one meets a different
    // account.
    PressFindNext(dialog);
    EXPECT_EQ(CurrentSelection().row, 2);

    const std::vector<FixtureTransaction> other = {
        {"06/01/25", "", "Groceries", 10, 0, false},
        {"06/02/25", "", "Fuel", 10, 0, false},
        {"06/03/25", "", "Groceries", 10, 0, false},
    };
    // The caret sits in row 1 of the new account, before the second Groceries;
    // the search still starts at the account's top.
    LoadFixtureAccount(other, "OTHER.CKB", true, 1, DESCRIPTION_FLD);
    dialog = OpenFindDialog("Groceries");
    ASSERT_NE(dialog, nullptr);
    PressFindNext(dialog);
    CellSelection got = CurrentSelection();
    // From the caret the hit would have been row 2, the second Groceries.
    EXPECT_EQ(got.row, 0);
    EXPECT_EQ(got.field, DESCRIPTION_FLD);
}

TEST_F(FindNextTest, AnEmptyListDoesNothing) {
    DialogAnswerer answerer;
    // Calls the finder directly with a null list. The result is 0 and there is no "Cannot find"
    // message.
    EXPECT_EQ(Finder::GetFinder().Find(TestGrid(), nullptr, main_, nullptr, true, "C:\\find\\NONE.CKB"), 0);
    EXPECT_TRUE(answerer.Boxes().empty());
}

// The entry in the grid is checked before the search starts. "zzz" occurs nowhere in the account,
// so a search that ran in spite of the error would add a second message box, and the count of one
// would fail.
TEST_F(FindNextTest, AnInvalidEntryStopsTheSearchAndClosesTheDialog) {
    LoadFixtureAccount(kSmallAccount, "SMALL.CKB", true, 1, PAYMENT_FLD);
    HWND dialog = OpenFindDialog("zzz");
    ASSERT_NE(dialog, nullptr);
    DialogAnswerer answerer;
    DialogAnswerer::Ignore(dialog);
    // Typed into the focused row, not yet committed.
    SetWindowTextA(ControlHandles[7 * 1 + PAYMENT_FLD], "abc");
    // Marks the change, so that the text set directly into the cell is treated as an edit still to
    // be committed.
    TestLedger().MarkModified();
    PressFindNext(dialog);
    // The guard's own message, and no search after it.
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].caption, "Amount Error");
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
    EXPECT_EQ(FindDialogWindow(), nullptr);
    EXPECT_FALSE(IsWindow(dialog));
}

// The opening balance is the only reconciled record. View > Current leaves it out, so the search
// fails; View > All shows it in row 0, where "opening" matches the first seven characters whatever
// their case.
TEST_F(FindNextTest, OnlyViewAllSearchesReconciledTransactions) {
    for (bool currentView : {true, false}) {
        SCOPED_TRACE(currentView ? "Current" : "All");
        LoadFixtureAccount(kSmallAccount, "SMALL.CKB", currentView, 0, NUM_FLD);
        HWND dialog = OpenFindDialog("opening");
        ASSERT_NE(dialog, nullptr);
        DialogAnswerer answerer;
        DialogAnswerer::Ignore(dialog);
        PressFindNext(dialog);
        if (currentView) {
            EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Cannot find \"opening\""});
        } else {
            EXPECT_TRUE(answerer.Boxes().empty());
            CellSelection got = CurrentSelection();
            EXPECT_EQ(got.row, 0);
            EXPECT_EQ(got.field, DESCRIPTION_FLD);
            EXPECT_EQ(got.start, 0);
            EXPECT_EQ(got.end, 7);
        }
        // The second pass loads the account again in the other view and has to start with no
        // dialog open.
        CloseFindDialog();
    }
}
