// Taking a slip back: Esc restores the focused row, Shift+Tab goes to the
// previous field, an untouched blank row goes without a message, and Edit >
// Undo and Redo step through the saved changes, each saved again.
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"

namespace {
constexpr int CmdNew = 1008, CmdViewAll = 1011;

void PressShift(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

}  // namespace

class SafeEditingTest : public GridTest {
protected:
    void ShiftTab() {
        PressShift(true);
        Key(VK_TAB);
        PressShift(false);
    }
    void TearDown() override {
        PressShift(false);
        GridTest::TearDown();
    }
};

TEST_F(SafeEditingTest, ShiftTabGoesBackThroughTheRowAndFromDateToR) {
    OpenAccount(Numbered(3));
    Click(1, PAYMENT_FLD);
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
        g_Grid.FocusCell(1, DATE_FLD);
        Command(CmdNew);
        ASSERT_EQ(Descriptions(0, 4), "T0,,T1,T2,T3");
        switch (c.leave) {
        case Up: Key(VK_UP); break;
        case Down: Key(VK_DOWN); break;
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
    }
    // Anything typed goes through the usual checks.
    OpenAccount(Numbered(4));
    g_Grid.FocusCell(1, DATE_FLD);
    Command(CmdNew);
    Type("1/");
    Key(VK_UP);
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(FocusRow(), 1);
}
