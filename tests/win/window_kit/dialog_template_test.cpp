// The templates built from the dialog table, read back field by field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "window_kit/dialogs/dialog_table.h"
#include "window_kit/dialogs/dialog_template_builder.h"
#include "win/window_kit/expected_dialogs.h"
#include "win/window_kit/log_capture.h"
#include "win/window_kit/template_reader.h"

namespace {

// Windows compares class names without regard to case, so both sides are raised before comparing.
// The lambda takes unsigned char because toupper is not defined for negative values.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::toupper(ch); });
    return s;
}

// Dialog base units in pixels, across and down. At 8 by 16 the scaling in CheckTemplate changes
// nothing.
struct Units {
    int bx, by;
};

class DialogTemplateTest : public testing::TestWithParam<int> {
protected:
    // Runs once before the suite's first test. The plain DialogTemplate tests further down form
    // another suite, so they fill the list themselves.
    static void SetUpTestSuite() { FillDialogItemList(); }
};

// Builds one dialog's template for the given units and compares it with the expected table, header
// first and then control by control. Positions and sizes are expected as value * 8 / bx and value
// * 16 / by in whole numbers.
void CheckTemplate(int index, Units units) {
    SCOPED_TRACE("dialog " + std::to_string(index) + " at " + std::to_string(units.bx) + "x" +
                 std::to_string(units.by));
    const ExpectedDialog& want = ExpectedDialogs()[index];
    HGLOBAL block = BuildDialogTemplateWithUnits(index, units.bx, units.by);
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(GlobalSize(block), 4096u);
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
    ReadTemplate got = ReadDialogTemplate(bytes);

    EXPECT_EQ(got.style, want.style);
    EXPECT_EQ(got.exStyle, 0u);
    EXPECT_EQ(got.x, 0);
    EXPECT_EQ(got.y, 0);
    // Multiplying before dividing matters in integer arithmetic: 122 * 8 / 10 is 97, while 8 / 10
    // taken first would give 0.
    EXPECT_EQ(got.width, want.width * 8 / units.bx);
    EXPECT_EQ(got.height, want.height * 16 / units.by);
    EXPECT_EQ(got.menu, "");
    EXPECT_EQ(got.className, "");
    EXPECT_EQ(got.title, want.title);
    // Must stop here on a mismatch, since the loop indexes the controls read by the expected
    // count.
    ASSERT_EQ(got.count, static_cast<int>(want.controls.size()));
    for (size_t i = 0; i < want.controls.size(); ++i) {
        SCOPED_TRACE("control " + std::to_string(i));
        const ExpectedControl& w = want.controls[i];
        const ReadControl& g = got.controls[i];
        // Windows expects each item of a dialog template to start on a 4-byte boundary; a wrong
        // offset would make it misread everything after it.
        EXPECT_EQ(g.offset % 4, 0u);
        EXPECT_EQ(g.id, w.id);
        // WS_CHILD is expected on every control, whether or not the table's style names it.
        EXPECT_EQ(g.style, w.style | WS_CHILD);
        EXPECT_EQ(g.exStyle, 0u);
        // The class must be written as a name, not in the short form that uses a number for a
        // predefined class.
        EXPECT_FALSE(g.classIsOrdinal);
        EXPECT_EQ(Upper(g.className), Upper(w.className));
        EXPECT_EQ(g.text, w.text);
        EXPECT_EQ(g.x, w.x * 8 / units.bx);
        EXPECT_EQ(g.y, w.y * 16 / units.by);
        EXPECT_EQ(g.width, w.width * 8 / units.bx);
        EXPECT_EQ(g.height, w.height * 16 / units.by);
        EXPECT_EQ(g.creationDataSize, 0);
    }
    // Nothing written past the last control: the rest of the block is zero.
    EXPECT_TRUE(std::all_of(bytes + got.end, bytes + 4096, [](BYTE b) { return b == 0; }));
    // Comes after the last use of bytes, which is valid only while the block is locked.
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST_P(DialogTemplateTest, MatchesTheTableAtCommonBaseUnits) { CheckTemplate(GetParam(), {8, 16}); }
TEST_P(DialogTemplateTest, MatchesTheTableAtLargeBaseUnits) { CheckTemplate(GetParam(), {10, 20}); }

TEST_P(DialogTemplateTest, TwoBuildsAreIdentical) {
    HGLOBAL first = BuildDialogTemplate(GetParam());
    HGLOBAL second = BuildDialogTemplate(GetParam());
    ASSERT_TRUE(first && second);
    // Compares the whole 4096 bytes, so leftover memory in the unused tail would show up as a
    // difference as well.
    EXPECT_EQ(std::memcmp(GlobalLock(first), GlobalLock(second), 4096), 0);
    GlobalUnlock(first);
    GlobalUnlock(second);
    GlobalFree(first);
    GlobalFree(second);
}

// Range leaves out its end, so the dialogs run are 0 to 21.
INSTANTIATE_TEST_SUITE_P(EveryDialog, DialogTemplateTest, testing::Range(0, 22));

// Gives back a copy of the fields, so callers can free the block first and look at the result
// afterwards.
ReadTemplate Read(HGLOBAL block) {
    ReadTemplate t = ReadDialogTemplate(static_cast<const BYTE*>(GlobalLock(block)));
    GlobalUnlock(block);
    return t;
}

TEST(DialogTemplate, AtCommonUnitsTableValuesPassUnchanged) {
    FillDialogItemList();
    HGLOBAL block = BuildDialogTemplateWithUnits(DLG_PRINT_RANGE, 8, 16);
    ASSERT_NE(block, nullptr);
    ReadTemplate t = Read(block);
    GlobalFree(block);
    // 136 * 8 / 8 and 119 * 16 / 16 leave the table's numbers as they are.
    EXPECT_EQ(t.width, 136);
    EXPECT_EQ(t.height, 119);
    // "&OK": 29, 96, 31, 14.
    EXPECT_EQ(t.controls[6].x, 29);
    EXPECT_EQ(t.controls[6].y, 96);
    EXPECT_EQ(t.controls[6].width, 31);
    EXPECT_EQ(t.controls[6].height, 14);
}

// Whole-number division drops the fraction: 31 * 8 / 10 is 24.8 and becomes 24, 14 * 16 / 20 is
// 11.2 and becomes 11.
TEST(DialogTemplate, LargeUnitsTruncateA31By14ButtonTo24By11) {
    FillDialogItemList();
    HGLOBAL block = BuildDialogTemplateWithUnits(DLG_OPEN_ACCOUNT, 10, 20);
    ASSERT_NE(block, nullptr);
    ReadTemplate t = Read(block);
    GlobalFree(block);
    // Makes sure that entry 4 is the button with id 1 before its size is judged.
    ASSERT_EQ(t.controls[4].id, 1);
    EXPECT_EQ(t.controls[4].width, 24);
    EXPECT_EQ(t.controls[4].height, 11);
    EXPECT_EQ(t.controls[4].x, 20);  // 26 * 8 / 10
    EXPECT_EQ(t.controls[4].y, 63);  // 79 * 16 / 20
    EXPECT_EQ(t.width, 97);          // 122 * 8 / 10
    EXPECT_EQ(t.height, 79);         // 99 * 16 / 20
}

TEST(DialogTemplate, StartUpScreenHasNoTitleAndNoCaption) {
    FillDialogItemList();
    HGLOBAL block = BuildDialogTemplate(DLG_INTRO);
    ASSERT_NE(block, nullptr);
    // Seen as 2-byte words, the 18-byte header fills words 0 to 8, so the menu starts at word 9.
    const auto* words = static_cast<const WORD*>(GlobalLock(block));
    // Header of 18 bytes, then menu, class and title: three single zero words.
    EXPECT_EQ(words[9], 0);
    EXPECT_EQ(words[10], 0);
    EXPECT_EQ(words[11], 0);
    DWORD style;
    // The style is the header's first four bytes; they are copied out because the block is viewed
    // as words here.
    std::memcpy(&style, words, 4);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. Only the border bit may be left:
    // a thin frame without a title bar.
    EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_BORDER));
    GlobalUnlock(block);
    GlobalFree(block);
}

TEST(DialogTemplate, MarkerIsTheLastControlOfEveryDialog) {
    FillDialogItemList();
    for (int index = 0; index < DialogCount; ++index) {
        HGLOBAL block = BuildDialogTemplate(index);
        ASSERT_NE(block, nullptr);
        ReadTemplate t = Read(block);
        GlobalFree(block);
        // Calling back() on an empty list is undefined, so an empty result must end the test here.
        ASSERT_FALSE(t.controls.empty());
        EXPECT_EQ(t.controls.back().id, 845) << index;
        EXPECT_EQ(t.controls.back().style, 0x50000006u) << index;
    }
}

TEST(DialogTemplate, OddLengthTitleAndTextsStillAlignControls) {
    FillDialogItemList();
    // "Print Range" has 11 characters: 2 * 12 bytes after the 18-byte header and
    // two empty strings leave the first control at 46, padded to 48.
    HGLOBAL block = BuildDialogTemplateWithUnits(DLG_PRINT_RANGE, 8, 16);
    ASSERT_NE(block, nullptr);
    ReadTemplate t = Read(block);
    GlobalFree(block);
    EXPECT_EQ(t.controls[0].offset, 48u);
    // "&All" and "&Range" make 44 and 48 bytes; "From:" (5 characters) at 140:
    // 18 fixed bytes, "STATIC" 14, text 12 and the creation-data size 2 make
    // 46, padded to 48.
    EXPECT_EQ(t.controls[2].offset, 140u);
    EXPECT_EQ(t.controls[3].offset, 188u);
}

TEST(DialogTemplate, TooSmallBlockFailsCleanly) {
    FillDialogItemList();
    // Has to exist before the builds that fail, since their error line is looked for in it at the
    // end.
    LogCapture log;
    // The largest dialog needs far more than 200 bytes: the builder must stop
    // at the block's end and give no template.
    EXPECT_EQ(BuildDialogTemplateWithUnits(DLG_ACCOUNT_INFO, 8, 16, 200), nullptr);
    // Ten bytes do not even hold the 18-byte header, so this build fails before any control.
    EXPECT_EQ(BuildDialogTemplateWithUnits(DLG_INTRO, 8, 16, 10), nullptr);
    // Exactly enough room succeeds.
    HGLOBAL full = BuildDialogTemplateWithUnits(DLG_ACCOUNT_INFO, 8, 16);
    ASSERT_NE(full, nullptr);
    ReadTemplate t = Read(full);
    GlobalFree(full);
    // t.end is the offset just past the last control, so a block of that size is the smallest that
    // works and one byte less must fail. This pins the builder's limit from both sides.
    HGLOBAL exact = BuildDialogTemplateWithUnits(DLG_ACCOUNT_INFO, 8, 16, t.end);
    EXPECT_NE(exact, nullptr);
    if (exact) GlobalFree(exact);
    EXPECT_EQ(BuildDialogTemplateWithUnits(DLG_ACCOUNT_INFO, 8, 16, t.end - 1), nullptr);
    EXPECT_NE(log.Text().find("ERROR: BuildDialogTemplate: dialog 21 does not fit in 200 bytes"),
              std::string::npos);
}

TEST(DialogTemplate, EveryDialogFitsWellInsideTheBlock) {
    FillDialogItemList();
    for (int index = 0; index < DialogCount; ++index) {
        HGLOBAL block = BuildDialogTemplateWithUnits(index, 8, 16);
        ASSERT_NE(block, nullptr);
        // Keeps each template under a quarter of the 4096-byte block. The units do not change its
        // length, as scaled numbers take the same two bytes.
        EXPECT_LT(Read(block).end, 1000u) << index;
        GlobalFree(block);
    }
}

TEST(DialogTemplate, IndexOutsideTheTableGivesNoTemplate) {
    FillDialogItemList();
    // The nearest index on either side of the table: valid ones run from 0 to DialogCount - 1.
    EXPECT_EQ(BuildDialogTemplate(-1), nullptr);
    EXPECT_EQ(BuildDialogTemplate(DialogCount), nullptr);
}

}  // namespace
