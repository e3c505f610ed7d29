/*
 * Checks the box shown for a bad date and the key that stands for today. Both tests replace the
 * shared source of today's date that g_Date uses, one with a fixed day and the other with the
 * local clock. Each sets it back to null at the end, so that later tests don't inherit it.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "register_view/date_message.h"
#include "core/dates.h"
#include "win_base/today.h"
#include "win/support/dialog_answerer.h"

namespace {

CalendarDay December15th2026() { return {2026, 12, 15}; }

TEST(DateMessage, ShowsTheTextOfItsKindWithTheFixedCaption) {
    SetTodaySource(&December15th2026);
    g_Date.SetFormat(0);
    const DateErrorKind kinds[] = {DateErrorRegister, DateErrorPlain, DateErrorRangeFrom, DateErrorRangeTo};
    for (DateErrorKind kind : kinds) {
        DialogAnswerer answerer;
        ShowDateError(nullptr, kind);
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        EXPECT_EQ(answerer.Boxes()[0].caption, "Incorrect Date Format");
        EXPECT_EQ(answerer.Boxes()[0].text, g_Date.DateErrorText(kind));
    }
    DialogAnswerer answerer;
    ShowDateError(nullptr, DateErrorRegister);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    // The loop above compares the box only with g_Date's own answer; this pins the actual wording,
    // with the fixed day as the example date.
    EXPECT_EQ(answerer.Boxes()[0].text,
              "Enter a valid date in one of the following formats: \n\n"
              "    MM/DD/YY (i.e. 12/15/26) - leading zeros not required\n"
              "    MM DD YY (i.e. 12 15 26) - leading zeros not required\n"
              "    MMDDYY (i.e. 121526) - leading zeros required\n\n"
              "Or delete this transaction.");
    SetTodaySource(nullptr);
}

TEST(LocalToday, TodayKeyComesFromGetLocalTime) {
    InstallLocalToday();
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    // Midnight may pass while the key is made, so the clock is read on both sides and either day
    // is accepted.
    std::string key = g_Date.TodayKey();
    GetLocalTime(&after);
    auto keyOf = [](const SYSTEMTIME& t) {
        char text[16];
        std::snprintf(text, sizeof text, "%4d%02d%02d", t.wYear, t.wMonth, t.wDay);
        return std::string(text);
    };
    EXPECT_TRUE(key == keyOf(before) || key == keyOf(after)) << key;
    SetTodaySource(nullptr);
}

}  // namespace
