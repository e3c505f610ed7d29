// Wheel deltas to grid steps, for the settings a system can have.
#include <gtest/gtest.h>

#include <climits>

#include "register_view/wheel_scroller.h"

TEST(WheelScrollerTest, StepsFollowTheSettingAndKeepTheRemainder) {
    struct Case {
        bool read;
        unsigned lines;
        int delta;
        int steps;
        int remainder;
    };
    const Case cases[] = {
        {true, 3, -120, 3, 0},                                   // one notch toward the user: down
        {true, 3, 120, -3, 0},                                   // away from the user: up
        {true, 1, -240, 2, 0},         {true, 3, -60, 0, -60},   // half a notch waits
        {true, 3, -150, 3, -30},       {true, 40, -120, 18, 0},  // capped at a page
        {true, UINT_MAX, 120, -18, 0}, {false, 7, -120, 3, 0},   // unreadable setting: 3 lines
        {true, 0, -120, 0, 0},                                   // wheel scrolling switched off
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, delta " << c.delta);
        WheelScroller wheel(c.read, c.lines);
        EXPECT_EQ(wheel.Steps(c.delta), c.steps);
        EXPECT_EQ(wheel.Remainder(), c.remainder);
    }
}

TEST(WheelScrollerTest, PartialNotchesAddUpAcrossMessages) {
    WheelScroller wheel(true, 3);
    EXPECT_EQ(wheel.Steps(-40), 0);
    EXPECT_EQ(wheel.Steps(-40), 0);
    EXPECT_EQ(wheel.Steps(-40), 3);
    EXPECT_EQ(wheel.Remainder(), 0);
    EXPECT_EQ(wheel.Steps(-60), 0);
    EXPECT_EQ(wheel.Steps(90), 0);  // turning back uses up the remainder first
    EXPECT_EQ(wheel.Remainder(), 30);
}
