// The grid scroll bar is repainted when its look changes, and only then.
#include <gtest/gtest.h>

#include <windows.h>

#include "register_view/scroll_bar_place.h"
#include "win/support/message_pump.h"

namespace {
int g_paints = 0;
WNDPROC g_barProc = nullptr;

// Counts the paint and passes it on to the bar's own procedure, which draws and validates the
// window. Without that call Windows would keep sending WM_PAINT.
LRESULT CALLBACK CountingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++g_paints;
    return CallWindowProcA(g_barProc, hWnd, message, wParam, lParam);
}

class ScrollBarPlaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The parent has to be visible, since a child of a hidden window gets no paint messages.
        parent_ = CreateWindowExA(0, "static", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 400, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr);
        bar_ = CreateWindowExA(0, "scrollbar", nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, 17, 380, parent_,
                               nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(bar_, nullptr);
        g_barProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(bar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountingProc)));
        // The first paints are used up here, so a test counts only those it causes.
        UpdateWindow(parent_);
        PumpMessages();
        g_paints = 0;
    }
    void TearDown() override {
        // Destroying the parent destroys the bar too. The handle is null if SetUp failed to create
        // the window, as TearDown runs even then.
        if (parent_) DestroyWindow(parent_);
    }
    SCROLLBARINFO Info() const {
        SCROLLBARINFO info = {};
        // GetScrollBarInfo fails unless cbSize is set. OBJID_CLIENT says that the window is itself
        // a scroll bar control.
        info.cbSize = sizeof info;
        EXPECT_TRUE(GetScrollBarInfo(bar_, OBJID_CLIENT, &info));
        return info;
    }
    HWND parent_ = nullptr;
    HWND bar_ = nullptr;
};
}  // namespace

TEST_F(ScrollBarPlaceTest, AMovedThumbIsPaintedAtOnce) {
    int maximum = 99;
    PlaceScrollBar(bar_, &maximum, 0);
    g_paints = 0;
    int top = Info().xyThumbTop;
    // A null maximum keeps the range set before, 0 to 99, so only the position changes.
    PlaceScrollBar(bar_, nullptr, 50);
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 50);
    EXPECT_NE(Info().xyThumbTop, top);
    // No messages have been pumped since the call, so the paint must have happened inside
    // PlaceScrollBar.
    EXPECT_GE(g_paints, 1);
    RECT pending;
    EXPECT_FALSE(GetUpdateRect(bar_, &pending, FALSE));  // nothing left for later
}

TEST_F(ScrollBarPlaceTest, ANewRangeWithTheSamePositionRepaintsTheMovedThumb) {
    int maximum = 99;
    PlaceScrollBar(bar_, &maximum, 50);
    g_paints = 0;
    int top = Info().xyThumbTop;
    maximum = 199;
    PlaceScrollBar(bar_, &maximum, 50);
    int low = 0, high = 0;
    GetScrollRange(bar_, SB_CTL, &low, &high);
    EXPECT_EQ(high, 199);
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 50);
    // Position 50 is about half of 99 but only a quarter of 199, so the thumb moves up although
    // the position is the same.
    EXPECT_LT(Info().xyThumbTop, top);
    EXPECT_GE(g_paints, 1);
}

TEST_F(ScrollBarPlaceTest, AStepThatMovesTheThumbByLessThanAPixelOnlySetsThePosition) {
    // The bar is 380 pixels high for 100000 positions, more than 260 to a pixel, so a step of one
    // is too small to draw.
    int maximum = 99999;
    PlaceScrollBar(bar_, &maximum, 500);
    g_paints = 0;
    SCROLLBARINFO before = Info();
    PlaceScrollBar(bar_, &maximum, 501);
    EXPECT_EQ(GetScrollPos(bar_, SB_CTL), 501);
    EXPECT_TRUE(ScrollBarsLookAlike(before, Info()));
    EXPECT_EQ(g_paints, 0);
    PumpMessages();
    EXPECT_EQ(g_paints, 0);  // nor left invalid
}

TEST(ScrollBarsLookAlike, EveryDrawnPartCounts) {
    SCROLLBARINFO base = {};
    base.cbSize = sizeof base;
    SetRect(&base.rcScrollBar, 0, 0, 17, 380);
    base.dxyLineButton = 17;
    base.xyThumbTop = 40;
    base.xyThumbBottom = 57;
    EXPECT_TRUE(ScrollBarsLookAlike(base, base));
    // Cases 0 to 4 change the rectangle, button size and thumb. The rest go through the
    // CCHILDREN_SCROLLBAR + 1 entries of rgstate, starting with case 5 at rgstate[0].
    for (int change = 0; change < 5 + CCHILDREN_SCROLLBAR + 1; ++change) {
        SCOPED_TRACE(change);
        SCROLLBARINFO other = base;
        switch (change) {
        case 0: other.rcScrollBar.bottom += 1; break;
        case 1: other.dxyLineButton += 1; break;
        case 2: other.xyThumbTop += 1; break;
        case 3: other.xyThumbBottom += 1; break;
        case 4: other.rcScrollBar.left += 1; break;
        default: other.rgstate[change - 5] = STATE_SYSTEM_UNAVAILABLE; break;
        }
        EXPECT_FALSE(ScrollBarsLookAlike(base, other));
    }
}
