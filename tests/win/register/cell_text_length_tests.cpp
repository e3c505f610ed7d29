// A grid cell keeps every typed or pasted character up to what its field
// stores, scrolling its text while it has the focus and showing the start once
// it has not; a character past that is refused with the beep.
#include <cstring>
#include <string>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/clipboard.h"
#include "win/support/message_pump.h"
#include "win/support/test_window.h"

namespace {
HWND Cell(int row, int field) { return ControlHandles[row * FieldCount + field]; }

// The x of a character in the cell's client area: below 0 when it is scrolled
// out on the left.
int CharacterX(int row, int field, int index) {
    LRESULT place = SendMessageA(Cell(row, field), EM_POSFROMCHAR, index, 0);
    return static_cast<short>(LOWORD(place));
}

int CellWidth(int row, int field) {
    RECT client;
    GetClientRect(Cell(row, field), &client);
    return client.right;
}

const std::string W88(88, 'W');
// Wide and narrow letters, 68 in all: more than the cell shows at once.
const std::string Mixed = "Annual renewal: WMW Mill & Co, Illinois; fee for 2026 (W-9 filed) ok";
}  // namespace

using CellTextLength = GridTest;

TEST_F(CellTextLength, TypedCharactersAreKeptUpToTheStoredLengthAndThenRefusedWithABeep) {
    const struct {
        int field;
        std::string typed, kept;
        int beeps;
    } cases[] = {
        {NUM_FLD, "WWWW", "WWWW", 0},
        {NUM_FLD, "TXFR", "TXFR", 0},
        {NUM_FLD, "WWWWW", "WWWW", 1},
        {DESCRIPTION_FLD, W88, W88, 0},
        {DESCRIPTION_FLD, W88 + "Wi", W88, 2},
        {DESCRIPTION_FLD, Mixed, Mixed, 0},
        // A long date or amount is kept whole, for its message to explain.
        {DATE_FLD, "01/15/2026", "01/15/2026", 0},
        {PAYMENT_FLD, "1,234,567.00", "1,234,567.00", 0},
        {RECONCILE_FLD, "rr", "R", 1},
    };
    OpenAccount({{"20240101", "", "Coffee", 4.5, 0, false}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.typed);
        TestGrid().FocusCell(0, c.field);
        SetCell(0, c.field, "");
        int before = Beeps();
        Type(c.typed.c_str());
        EXPECT_EQ(CellText(0, c.field), c.kept);
        EXPECT_EQ(Beeps() - before, c.beeps);
    }
    // Typing over a selection needs no room beyond it.
    TestGrid().FocusCell(0, NUM_FLD);
    SetCell(0, NUM_FLD, "1234");
    SendMessageA(Cell(0, NUM_FLD), EM_SETSEL, 2, 4);
    int before = Beeps();
    Type("AB");
    EXPECT_EQ(CellText(0, NUM_FLD), "12AB");
    EXPECT_EQ(Beeps(), before);
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(CellTextLength, TheRecordGetsEveryCharacterTyped) {
    OpenAccount({{"20240101", "", "Coffee", 4.5, 0, false}});
    TestGrid().FocusCell(0, NUM_FLD);
    Type("WWWW");
    Key(VK_TAB);
    Type((W88 + "W").c_str());
    Key(VK_TAB);
    EXPECT_STREQ(TestLedger().head->record.number, "WWWW");
    EXPECT_EQ(std::string(TestLedger().head->record.description), W88);
    EXPECT_EQ(Beeps(), 1);
    TestGrid().FocusCell(0, DESCRIPTION_FLD);
    Type(Mixed.c_str());
    Key(VK_TAB);
    EXPECT_EQ(std::string(TestLedger().head->record.description), Mixed);
}

TEST_F(CellTextLength, APasteLongerThanTheFieldIsCutAtItsLengthWithABeep) {
    const struct {
        int field;
        const char* shown;
        std::string pasted, kept;
        int beeps;
    } cases[] = {
        {DESCRIPTION_FLD, "", std::string(100, 'x'), std::string(88, 'x'), 1},
        {DESCRIPTION_FLD, "", W88, W88, 0},
        {NUM_FLD, "12", "ABC", "12AB", 1},
        {NUM_FLD, "12", "AB", "12AB", 0},
        {NUM_FLD, "", "12\r\n345", "12", 0},  // one line of it
    };
    OpenAccount({{"20240101", "", "Coffee", 4.5, 0, false}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.pasted);
        ASSERT_TRUE(PutOnClipboard(g_hWndMain, c.pasted))
            << "the clipboard could not be set: error " << GetLastError();
        TestGrid().FocusCell(0, c.field);
        SetCell(0, c.field, c.shown);
        WPARAM end = std::strlen(c.shown);
        SendMessageA(GetFocus(), EM_SETSEL, end, end);
        int before = Beeps();
        SendMessageA(GetFocus(), WM_PASTE, 0, 0);
        PumpMessages();
        EXPECT_EQ(CellText(0, c.field), c.kept);
        EXPECT_EQ(Beeps() - before, c.beeps);
    }
}

TEST_F(CellTextLength, ACellScrollsWhileFocusedAndShowsItsStartWhenLeft) {
    OpenAccount({{"20240101", "", "Coffee", 4.5, 0, false}});
    for (int field : {NUM_FLD, DESCRIPTION_FLD}) {
        SCOPED_TRACE(field);
        TestGrid().FocusCell(0, field);
        SetCell(0, field, "");
        Type(field == NUM_FLD ? "WWWW" : W88.c_str());
        int last = field == NUM_FLD ? 3 : 87;
        // The caret's end is in view while typing.
        EXPECT_LE(CharacterX(0, field, last), CellWidth(0, field));
        if (field == DESCRIPTION_FLD) {
            EXPECT_LT(CharacterX(0, field, 0), 0) << "the text did not scroll";
        }
        Key(VK_TAB);
        ASSERT_NE(GetFocus(), Cell(0, field));
        EXPECT_GE(CharacterX(0, field, 0), 0) << "the cell does not show the start of its text";
    }
}
