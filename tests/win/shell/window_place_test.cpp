// A stored window rectangle off every screen (a second monitor no longer
// there, a smaller screen) is brought back onto the nearest work area, and the
// start-up choice appears even when the window never gets a paint.
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "shell/window_place.h"
#include "win/support/dialog_answerer.h"

namespace {
// The tests compare this text instead of the RECT itself, so a failure prints all four edges as
// numbers.
std::string Text(const RECT& r) {
    return std::to_string(r.left) + " " + std::to_string(r.top) + " " + std::to_string(r.right) + " " +
           std::to_string(r.bottom);
}
}  // namespace

// A rectangle is moved just far enough to fit and keeps its size where it can. Left 1281 with a
// width of 800 becomes 1280 - 800 = 480, and a window 600 high below the screen gets the top 994 -
// 600 = 394. One larger than the work area is cut down to it.
TEST(WindowPlace, RectanglesOffTheWorkAreaComeBackKeepingTheirSizeWhereItFits) {
    const RECT work = {0, 0, 1280, 994};
    // With a top of 980 the caption would end at 1000, past the bottom of the work area at 994, so
    // that case has to move.
    const int caption = 20;
    const struct {
        const char* what;
        RECT stored;
        RECT placed;
    } cases[] = {
        {"inside", {150, 90, 950, 690}, {150, 90, 950, 690}},
        {"partly off to the right, caption reachable", {1000, 90, 1800, 690}, {1000, 90, 1800, 690}},
        {"left 1281 on a 1280-wide screen", {1281, 0, 2081, 600}, {480, 0, 1280, 600}},
        {"on a second monitor to the left", {-900, 100, -100, 700}, {0, 100, 800, 700}},
        {"below the screen", {100, 1100, 900, 1700}, {100, 394, 900, 994}},
        {"caption above the screen", {100, -300, 900, 300}, {100, 0, 900, 600}},
        {"caption just below the bottom edge", {100, 980, 900, 1580}, {100, 394, 900, 994}},
        {"huge", {0, 0, 100000, 90000}, {0, 0, 1280, 994}},
        {"huge and far away", {-50000, 40000, 50000, 140000}, {0, 0, 1280, 994}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text(PlaceOnWorkArea(c.stored, work, caption)), Text(c.placed)) << c.what;
}

TEST_F(MainWindowTest, AStoredRectangleOffTheScreenOpensOnTheScreen) {
    for (RECT stored : {RECT{1281, 0, 2081, 600}, RECT{-5000, -5000, -4200, -4400}, RECT{0, 5000, 800, 5600}}) {
        storedPlace = stored;
        // The fixture's storedPlace must be set before Create, which opens the window from it.
        ASSERT_NE(Create(), nullptr);
        RECT placed;
        GetWindowRect(window, &placed);
        MONITORINFO monitor = {};
        monitor.cbSize = sizeof monitor;
        // The nearest monitor is returned even when the window touches none, so a window left off
        // every screen fails at the intersection below.
        ASSERT_TRUE(GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
        RECT shown;
        EXPECT_TRUE(IntersectRect(&shown, &placed, &monitor.rcWork)) << Text(stored) << " -> " << Text(placed);
        EXPECT_GE(placed.top, monitor.rcWork.top) << Text(placed);
        EXPECT_LE(placed.bottom, monitor.rcWork.bottom) << Text(placed);
        EXPECT_EQ(placed.right - placed.left, 800) << "the size fits and is kept";
        // The place it opened at is the one the options keep.
        EXPECT_EQ(OptionsData().left, placed.left);
        EXPECT_EQ(OptionsData().top, placed.top);
        Destroy();
    }
}

TEST_F(MainWindowTest, TheStartUpChoiceAppearsWithoutAPaint) {
    DialogAnswerer answerer;
    bool shown = false;
    // The handler is set before the window exists, so the dialog cannot come up unanswered.
    answerer.HandleNextDialog([&shown](HWND dialog) {
        shown = GetDlgItem(dialog, 1034) != nullptr;  // the start-up choice
        DialogAnswerer::Click(dialog, IDCANCEL);
    });
    ASSERT_NE(Create(1, false), nullptr);
    // With no invalid area left, Windows generates no WM_PAINT for the window.
    ValidateRect(window, nullptr);  // as for a window no screen shows
    // At most 300 waits of 10 ms, about three seconds when no message arrives, and the loop ends
    // once the handler has seen the choice.
    for (int i = 0; i < 300 && !shown; ++i) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpMessages();
    }
    EXPECT_TRUE(shown) << "no start-up choice without a paint";
    EXPECT_FALSE(FirstPaintPending);
}
