// The main window's geometry: every child control at its place, with its
// class, style and identifier, in the normal and in the maximised state.
#include <gtest/gtest.h>

#include <string>

#include "main_window_fixture.h"
#include "register_view/edit_grid.h"
#include "register_view/main_window_layout.h"
#include "register_view/single_byte_edit.h"
#include "shell/single_instance.h"

namespace {
std::string ClassOf(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Positions are client coordinates for the first row with no centring offset. ExpectAt does not
// compare the style, so the entries for the totals and the scroll bar can leave it at 0.
struct Expected {
    int x, y, width, height;
    DWORD style;
};

// The table written out in full, so a slip in the layout constants shows.
const Expected Fields[7] = {
    {3, 27, 22, 22, 0x50800109},    {24, 27, 67, 22, 0x50800180},  {90, 27, 39, 22, 0x50800182},
    {128, 27, 385, 22, 0x50800180}, {512, 27, 81, 22, 0x50800182}, {592, 27, 81, 22, 0x50800182},
    {672, 27, 91, 22, 0x50800002},
};

void ExpectAt(HWND control, const Expected& e, int offsetX, int offsetY, const std::string& what) {
    RECT r = MainWindowTest::ClientRectOf(control);
    EXPECT_EQ(r.left, offsetX + e.x) << what;
    EXPECT_EQ(r.top, offsetY + e.y) << what;
    EXPECT_EQ(r.right - r.left, e.width) << what;
    EXPECT_EQ(r.bottom - r.top, e.height) << what;
}

// Cells are numbered row by row, so row 18, field 6 is handle 7 * 18 + 6 = 132, and the two totals
// follow as 133 and 134. Rows are 24 pixels apart, which puts the last one at 27 + 24 * 18 = 459.
// Totals and scroll bar move with offsetX but not with a row.
void ExpectLayout(int offsetX) {
    for (int row = 0; row < 19; ++row) {
        for (int field = 0; field < 7; ++field) {
            HWND cell = ControlHandles[7 * row + field];
            std::string what = "row " + std::to_string(row) + " field " + std::to_string(field);
            // A failed ASSERT leaves only this helper, not the test that called it. It stops a
            // null handle from being measured.
            ASSERT_NE(cell, nullptr) << what;
            ExpectAt(cell, Fields[field], offsetX, 24 * row, what);
        }
    }
    ExpectAt(ControlHandles[133], {125, 507, 92, 20, 0}, offsetX, 0, "opening total");
    ExpectAt(ControlHandles[134], {550, 507, 92, 20, 0}, offsetX, 0, "ending total");
    ExpectAt(g_hScrollBar, {764, 27, 23, 457, 0}, offsetX, 0, "scroll bar");
}
}  // namespace

TEST_F(MainWindowTest, CreatesTheWindowAtTheStoredPlaceWithThePlainTitle) {
    ASSERT_NE(Create(), nullptr);
    EXPECT_EQ(window, g_hWndMain);
    EXPECT_EQ(ClassOf(window), "CheckClass");
    char title[64] = {};
    GetWindowTextA(window, title, sizeof title);
    EXPECT_STREQ(title, "Tillory");
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, 800);
    EXPECT_EQ(r.bottom, 600);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsZoomed(window));
    // WS_OVERLAPPEDWINDOW is a combination of several bits, so the masked value is compared with
    // the whole mask. A test for nonzero would pass with just one of them present.
    EXPECT_EQ(GetWindowLongA(window, GWL_STYLE) & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
    EXPECT_EQ(ClientWidth, 800 - 2 * GetSystemMetrics(SM_CXFRAME));
    EXPECT_EQ(GridOffsetX, 0);
    // The shared value is a LONG, so the handle is cut to 32 bits before the comparison. Windows
    // keeps window handles within 32 significant bits.
    EXPECT_EQ(SharedMainWindow, static_cast<LONG>(reinterpret_cast<LONG_PTR>(window)));
    EXPECT_EQ(SavedWindowRect.left, 0);
    EXPECT_EQ(SavedWindowRect.right, 800);
}

TEST_F(MainWindowTest, ControlsAreCreatedInOrderWithTheirClassesStylesAndIds) {
    ASSERT_NE(Create(), nullptr);
    ExpectLayout(0);
    // 19 rows of 7 cells make 133, and the two totals and the scroll bar bring it to 136. The
    // order matters because the position in the list also gives the identifier, 1130 + index.
    ASSERT_EQ(created.size(), 136u);
    for (int index = 0; index < 135; ++index) {
        const CreatedChild& c = created[index];
        const DWORD style = index < 133 ? Fields[index % 7].style : 0x50800002u;
        EXPECT_EQ(c.className, "edit") << index;
        EXPECT_EQ(c.id, 1130 + index);
        EXPECT_EQ(c.style, style) << "control " << index;
        EXPECT_EQ(c.exStyle, 0u);
        EXPECT_EQ(c.text, "");
        EXPECT_EQ(GetDlgCtrlID(ControlHandles[index]), 1130 + index);
        EXPECT_EQ(GetWindowTextLengthA(ControlHandles[index]), 0);
        // Both sides are truth values, so this checks two things: the first field of every row
        // takes one character, and no other cell or total has that limit.
        EXPECT_EQ(SendMessageA(ControlHandles[index], EM_GETLIMITTEXT, 0, 0) == 1, index < 133 && index % 7 == 0)
            << "control " << index;
    }
    const CreatedChild& bar = created[135];
    EXPECT_EQ(bar.className, "scrollbar");
    EXPECT_EQ(bar.id, 0xFFFF);
    EXPECT_EQ(bar.style, 0x50000001u);
    EXPECT_EQ(bar.exStyle, 0u);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(g_hScrollBar, GWL_STYLE)), 0x50000001u);
    // Window class names ignore case. The control was created as "scrollbar", but GetClassName
    // gives the name as the system registered it.
    EXPECT_EQ(ClassOf(g_hScrollBar), "ScrollBar");
    int low = -1, high = -1;
    GetScrollRange(g_hScrollBar, SB_CTL, &low, &high);
    EXPECT_EQ(low, 0);
    EXPECT_EQ(high, 0);
    EXPECT_EQ(GetScrollPos(g_hScrollBar, SB_CTL), 0);
}

TEST_F(MainWindowTest, AllEditControlsAreSubclassedOverTheEditClassProcedure) {
    ASSERT_NE(Create(), nullptr);
    WNDCLASSA editClass = {};
    ASSERT_TRUE(GetClassInfoA(nullptr, "edit", &editClass));
    EXPECT_EQ(g_EditClassProc, editClass.lpfnWndProc);
    // The totals are the grid's procedure itself; each cell has the refusal of
    // letters outside the code page in front of it.
    HWND total = ControlHandles[OpeningTotalId - GridControlBaseId];
    EXPECT_EQ(GetWindowLongPtrA(total, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(GridEditProc));
    EXPECT_EQ(GetWindowLongPtrA(ControlHandles[EndingTotalId - GridControlBaseId], GWLP_WNDPROC),
              reinterpret_cast<LONG_PTR>(GridEditProc));
    // Windows may return a handle instead of the address when a procedure is read through the
    // other character set's function. The cells are Unicode windows, so the value to compare them
    // with is read from a total through the W function, not taken from GridEditProc directly.
    auto grid = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(total, GWLP_WNDPROC));
    for (int index = 0; index < GridCellIds; ++index) {
        EXPECT_EQ(ProcedureBehindRefusal(ControlHandles[index]), grid) << index;
        EXPECT_TRUE(IsWindowUnicode(ControlHandles[index])) << index;
    }
}

TEST_F(MainWindowTest, MaximisedShiftsEveryControlByTheCentringOffsetAndRestoringBringsThemBack) {
    ASSERT_NE(Create(3), nullptr);
    EXPECT_TRUE(IsZoomed(window));
    // With a 1920 pixel screen and a ClientWidth of 784 the offset is (1920 - 784) / 2 = 568, so
    // the first cell, at 3 in the table, is expected at 571.
    const int offset = (GetSystemMetrics(SM_CXSCREEN) - ClientWidth) / 2;
    EXPECT_EQ(GridOffsetX, offset);
    EXPECT_EQ(OptionsData().showState, 3);
    ExpectLayout(offset);

    ShowWindow(window, SW_RESTORE);
    EXPECT_EQ(GridOffsetX, 0);
    EXPECT_EQ(OptionsData().showState, 1);
    ExpectLayout(0);
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 800);
    // The saved rectangle must hold the normal window's right edge. Storing the maximised one
    // would lose the size to restore to.
    EXPECT_EQ(SavedWindowRect.right, 800);
}

TEST_F(MainWindowTest, MinimisedKeepsTheStoredShowState) {
    ASSERT_NE(Create(), nullptr);
    ShowWindow(window, SW_MINIMIZE);
    // Minimising must not be stored as a show state. The centring offset does change meanwhile, so
    // restoring has to set it back to 0.
    EXPECT_EQ(OptionsData().showState, 1);
    EXPECT_EQ(GridOffsetX, (GetSystemMetrics(SM_CXSCREEN) - ClientWidth) / 2);
    ShowWindow(window, SW_RESTORE);
    EXPECT_EQ(GridOffsetX, 0);
}
