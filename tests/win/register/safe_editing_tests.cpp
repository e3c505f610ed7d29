// Taking a slip back: Esc restores the focused row, Shift+Tab goes to the
// previous field, an untouched blank row goes without a message, and Edit >
// Undo and Redo step through the saved changes, each saved again.
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/undo_commands.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
// Drives the register grid with keys, clicks and menu commands, then compares the cells shown, the
// record in memory and the records saved in the account file. What a step proves depends on how
// far an edit has got: typing sits in the cell, Tab moves it into the record, and leaving the row
// saves it and adds a step to the account's history. The Esc tests stop before that save and the
// undo tests start after it. Menu texts and states are read from the main window, so the undo
// tests also cover the wording of the commands.
constexpr int CmdNew = 1008, CmdDelete = 1009, CmdViewAll = 1011;

// Changes the calling thread's key table, which GetKeyState reads; the high bit, 0x80, means the
// key is down. The table is read first so that the other 255 entries keep their values.
void PressShift(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

// Returns the item's raw text, with its ampersand and the tab before the shortcut. The zeroed
// buffer makes an id that is not in the menu give an empty string.
std::string MenuText(int id) {
    char text[200] = {};
    GetMenuStringA(GetMenu(g_hWndMain), static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
    return text;
}

// GetMenuState gives -1 for an id that is not in the menu, and that counts as not enabled, like a
// greyed item.
bool Enabled(int id) {
    UINT state = GetMenuState(GetMenu(g_hWndMain), static_cast<UINT>(id), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && !(state & (MF_GRAYED | MF_DISABLED));
}

// Compares whole records byte for byte, including what lies after a text's terminating zero, so an
// undo has to bring back the stored bytes and not merely equal texts. Two empty lists are equal
// without calling memcmp, as data() may then be null.
bool SameRecords(const std::vector<TransRecord>& a, const std::vector<TransRecord>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}
}  // namespace

class SafeEditingTest : public GridTest {
protected:
    // Shift is down for this one key. It relies on the Tab being handled before Key returns, and
    // without the release the keys that follow would be read as shifted.
    void ShiftTab() {
        PressShift(true);
        Key(VK_TAB);
        PressShift(false);
    }
    // The key table belongs to the thread and outlives the fixture, so a Shift left down would
    // reach the next test.
    void TearDown() override {
        PressShift(false);
        GridTest::TearDown();
    }
};

TEST_F(SafeEditingTest, EscTakesAHalfEditedRowBackToTheFileWithoutASave) {
    OpenAccount(Numbered(3));
    const std::vector<TransRecord> file = SavedRecords();
    const std::string ending = EndingText();
    Click(1, DESCRIPTION_FLD);
    Type("Changed");
    Key(VK_TAB);  // the description is in the record now, not in the file
    Type("9");
    Key(VK_TAB);  // and the payment
    ASSERT_STREQ(TestRows().rowNodes[1]->record.description, "Changed");
    ASSERT_EQ(TestRows().rowNodes[1]->record.payment, 9.0);

    for (int press = 0; press < 2; ++press) {  // a second Esc changes nothing
        SCOPED_TRACE(press);
        Key(VK_ESCAPE);
        EXPECT_EQ(CellText(1, DESCRIPTION_FLD), "T1");
        EXPECT_EQ(CellText(1, PAYMENT_FLD), "1.00");
        // T0 and T1 pay 1.00 each, so the balance is back at -2.00; with the payment of 9 it would
        // be -10.00.
        EXPECT_EQ(CellText(1, BALANCE_FLD), "-2.00");
        EXPECT_EQ(EndingText(), ending);
        EXPECT_STREQ(TestRows().rowNodes[1]->record.description, "T1");
        EXPECT_FALSE(TestLedger().Modified());
        EXPECT_EQ(FocusRow(), 1);
        EXPECT_TRUE(answerer_.Boxes().empty());
    }
    // Leaving the row is what saves a change, so this shows that Esc left nothing behind to be
    // written.
    Key(VK_DOWN);
    EXPECT_TRUE(SameRecords(SavedRecords(), file));
    EXPECT_EQ(TestAccount().history.NextUndo(), nullptr) << "nothing was changed";
}

TEST_F(SafeEditingTest, EscEmptiesANewRowThatWasNeverSaved) {
    OpenAccount(Numbered(3));
    // The cursor starts on the last transaction, row 2, so one Down opens the blank row 3.
    Key(VK_DOWN);
    ASSERT_EQ(FocusRow(), 3);
    Type("01/09/24");
    Key(VK_TAB);
    Type("77");
    Key(VK_ESCAPE);
    // Runs over the six fields a user can type in, which relies on their constants being
    // consecutive from R to Deposit.
    for (int field = RECONCILE_FLD; field <= DEPOSIT_FLD; ++field) EXPECT_EQ(CellText(3, field), "") << field;
    Key(VK_UP);  // empty again: it goes without a word
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2"}));
    EXPECT_EQ(SavedRecords().size(), 3u);
}

TEST_F(SafeEditingTest, ShiftTabGoesBackThroughTheRowAndFromDateToR) {
    OpenAccount(Numbered(3));
    Click(1, PAYMENT_FLD);
    // Six presses visit the six fields once: from R the step wraps to Deposit of the same row, not
    // to the row above, and ends where it began.
    const int expected[] = {DESCRIPTION_FLD, NUM_FLD, DATE_FLD, RECONCILE_FLD, DEPOSIT_FLD, PAYMENT_FLD};
    for (int field : expected) {
        ShiftTab();
        EXPECT_EQ(FocusRow(), 1);
        EXPECT_EQ(FocusField(), field);
    }
    // The R typed after Shift+Tab from Date lands in R, not in Num.
    Click(1, DATE_FLD);
    ShiftTab();
    Type("R");
    Key(VK_DOWN);
    EXPECT_TRUE(answerer_.Boxes().empty());
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_TRUE(IsReconciled(saved[1]));
    EXPECT_STREQ(saved[1].number, "");
    EXPECT_STREQ(saved[1].description, "T1");
}

// New Transaction's blank row in the middle of the list, left before anything
// is typed, goes without a message whichever way it is left.
TEST_F(SafeEditingTest, AnUntouchedBlankRowIsLeftWithoutAMessage) {
    enum Leave { Up, Down, ClickBelow, GuardedCommand };
    struct Case {
        const char* name;
        Leave leave;
        // Counted after the blank row is gone. Down goes from the blank row 1 to T1 in row 2,
        // which then becomes row 1.
        int focusRow;  // where the cursor ends
        const char* focused;
    };
    const Case cases[] = {
        {"Up", Up, 0, "T0"},
        {"Down", Down, 1, "T1"},
        {"a click on a row below", ClickBelow, 2, "T2"},
        {"a guarded command", GuardedCommand, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(4));
        TestGrid().FocusCell(1, DATE_FLD);
        Command(CmdNew);
        ASSERT_EQ(Descriptions(0, 4), "T0,,T1,T2,T3");
        switch (c.leave) {
        case Up: Key(VK_UP); break;
        case Down: Key(VK_DOWN); break;
        // While the blank row is open, T2 stands in row 3; dropping the blank moves it up to row
        // 2, and the cursor must follow it.
        case ClickBelow: Click(3, DESCRIPTION_FLD); break;
        case GuardedCommand: Command(CmdViewAll); break;
        }
        EXPECT_TRUE(answerer_.Boxes().empty());
        EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2", "T3"}));
        EXPECT_EQ(Descriptions(0, 3), "T0,T1,T2,T3");
        if (c.focused) {
            EXPECT_EQ(FocusRow(), c.focusRow);
            EXPECT_EQ(CellText(FocusRow(), DESCRIPTION_FLD), c.focused);
        }
        EXPECT_EQ(SavedRecords().size(), 4u);
        // Opening and dropping a blank row is no change to the account, so it must not leave a
        // step to undo.
        EXPECT_EQ(TestAccount().history.NextUndo(), nullptr);
    }
    // Anything typed goes through the usual checks.
    OpenAccount(Numbered(4));
    TestGrid().FocusCell(1, DATE_FLD);
    Command(CmdNew);
    // An unfinished date makes the row no longer untouched, so Up is refused with one message and
    // the cursor stays.
    Type("1/");
    Key(VK_UP);
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(FocusRow(), 1);
}

TEST_F(SafeEditingTest, ThreeEditsAreUndoneAndRedoneEachSaved) {
    OpenAccount(Numbered(4));
    // files[k] holds the saved records after k edits, with files[0] the account as opened; undo
    // and redo are checked against these.
    std::vector<std::vector<TransRecord>> files = {SavedRecords()};
    EXPECT_FALSE(Enabled(UndoCommandId));
    EXPECT_FALSE(Enabled(RedoCommandId));
    Click(0, DESCRIPTION_FLD);
    Type("Rent");
    Key(VK_DOWN);
    files.push_back(SavedRecords());
    Click(2, PAYMENT_FLD);
    Type("25");
    Key(VK_DOWN);
    files.push_back(SavedRecords());
    Click(1, DATE_FLD);
    Type("01/09/24");  // T1 moves to the end
    Key(VK_DOWN);
    files.push_back(SavedRecords());
    ASSERT_EQ(ListDescriptions(), (std::vector<std::string>{"Rent", "T2", "T3", "T1"}));
    // The step is named by the record as edited, with its new date.
    EXPECT_EQ(MenuText(UndoCommandId), "&Undo Edit 01/09/24 T1\tCtrl+Z");

    // Three edits are in place, so the first Undo must give files[2] and the third files[0].
    // Modified is false each time because the command saves by itself.
    for (int k = 2; k >= 0; --k) {
        SCOPED_TRACE(k);
        Command(UndoCommandId);
        EXPECT_TRUE(SameRecords(SavedRecords(), files[k]));
        EXPECT_FALSE(TestLedger().Modified());
        EXPECT_EQ(DifferencesFromFullPass(), "");
    }
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2", "T3"}));
    EXPECT_FALSE(Enabled(UndoCommandId));
    // With everything undone, Redo offers the oldest edit first, under the description it will
    // bring back.
    EXPECT_EQ(MenuText(RedoCommandId), "&Redo Edit 01/01/24 Rent\tCtrl+Y");
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        Command(RedoCommandId);
        EXPECT_TRUE(SameRecords(SavedRecords(), files[k]));
        EXPECT_EQ(DifferencesFromFullPass(), "");
    }
    EXPECT_FALSE(Enabled(RedoCommandId));
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(SafeEditingTest, UndoNamesAndTakesBackANewTransactionADeleteAndAnRMark) {
    // Opened in View All, so that T0 stays in row 0 once it is marked reconciled.
    OpenAccount(Numbered(3), true);
    Key(VK_DOWN);
    Type("01/10/24");
    // Two Tabs go from Date past Num to Description.
    Key(VK_TAB);
    Key(VK_TAB);
    Type("Shop");
    Key(VK_DOWN);
    EXPECT_EQ(MenuText(UndoCommandId), "&Undo New 01/10/24 Shop\tCtrl+Z");
    Click(0, RECONCILE_FLD);
    Type("R");
    Key(VK_DOWN);
    EXPECT_EQ(MenuText(UndoCommandId), "&Undo R Mark 01/01/24 T0\tCtrl+Z");
    TestGrid().FocusCell(1, DATE_FLD);
    answerer_.AnswerNextMessageBox(IDYES);
    Command(CmdDelete);
    EXPECT_EQ(MenuText(UndoCommandId), "&Undo Delete 01/02/24 T1\tCtrl+Z");
    // Three to begin with, one added and one deleted.
    ASSERT_EQ(SavedRecords().size(), 3u);

    Command(UndoCommandId);
    EXPECT_EQ(SavedRecords().size(), 4u);
    // Undoing a delete puts the cursor on the restored row.
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(CellText(1, DESCRIPTION_FLD), "T1");
    Command(UndoCommandId);
    EXPECT_FALSE(IsReconciled(SavedRecords()[0]));
    // The opening balance adds up the reconciled rows: it was -1.00 while T0's payment was marked
    // and is 0.00 with the mark gone.
    EXPECT_EQ(OpeningText(), "0.00");
    Command(UndoCommandId);
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"T0", "T1", "T2"}));
    EXPECT_EQ(SavedRecords().size(), 3u);
    EXPECT_EQ(DifferencesFromFullPass(), "");
}
