// Emptying the date of a row whose record holds a change not yet saved (a
// date committed while another message stopped the save) leaves the register
// modified: only an untouched new row is no change.  Nor may the empty date
// of the blank last row hide a change left unsaved in another row.
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

TEST_F(GridTest, EmptyingTheDateOfAnUnsavedChangeKeepsItUnsaved) {
    OpenAccount(Numbered(6));
    const int last = TestRows().lastFilledRow;  // the tail, as the new row would be
    Click(last, DATE_FLD);
    // The state a commit leaves when a message stopped its save: the row's
    // record holds a new date the file lacks.
    TransNode* node = TestRows().rowNodes[last];
    ASSERT_NE(node, nullptr);
    std::memcpy(node->record.dateKey, "20240315", 8);
    TestLedger().MarkModified();
    SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
    Type("\b");
    answerer_.AnswerNextMessageBox(IDOK);
    Key(VK_TAB);

    std::vector<TransRecord> saved = SavedRecords();
    size_t i = 0;
    bool same = true;
    for (TransNode* held = TestLedger().head; held; held = held->next, ++i)
        same = same && i < saved.size() && std::memcmp(&saved[i], &held->record, sizeof held->record) == 0;
    EXPECT_TRUE(TestLedger().Modified() || same)
        << "the register differs from the file but is not marked modified";
}

// A click just under the last transaction leaves the row being edited for the
// blank row at the end, whose empty date may clear the modified mark: the
// change must have been saved by then, or going up and closing loses it.
TEST_F(GridTest, AChangeLeftByAClickUnderTheLastIsSavedBeforeTheBlankLastRow) {
    OpenAccount({{"20240310", "", "A", 1.0, 0.0, false},
                 {"20240311", "", "B", 2.0, 0.0, false},
                 {"", "", "", 0.0, 0.0, false},
                 {"20240320", "", "C", 3.0, 0.0, false}},
                true);
    // C moves to the head past the blank; releasing the thumb drops the new
    // row under it and leaves the blank the last record, without the focus.
    ASSERT_EQ(FocusRow(), 3);
    SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
    Type("03/01/24");
    Key(VK_DOWN);
    ASSERT_EQ(Descriptions(0, 4), "C,A,B,,");
    Scroll(SB_THUMBPOSITION, 0);
    ASSERT_EQ(FocusRow(), 0);
    ASSERT_EQ(TestRows().rowNodes[3], TestLedger().tail);
    ASSERT_FALSE(TestLedger().Modified());

    Click(0, DESCRIPTION_FLD);
    SendMessageA(GetFocus(), EM_SETSEL, 1, 1);
    Type("X");
    Click(4, DESCRIPTION_FLD);  // Down from the blank last row: the date message
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(FocusRow(), 3);
    Key(VK_UP);  // the untouched blank row is dropped
    Command(CmdViewAll);
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(std::string(saved[0].description), "CX");
}

// A click from a changed row into a blank row in the middle: the blank row is
// refused with the date message, and the change left behind must be saved,
// since the blank row's empty date clears the modified mark on the next event.
TEST_F(GridTest, AChangeLeftByAClickIntoABlankRowIsSaved) {
    OpenAccount({{"", "", "", 0.0, 0.0, false},
                 {"20240310", "", "A", 1.0, 0.0, false},
                 {"20240311", "", "B", 2.0, 0.0, false},
                 {"20240320", "", "C", 3.0, 0.0, false}},
                true);
    ASSERT_EQ(FocusRow(), 3);
    SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
    Type("03/25/24");
    Click(0, NUM_FLD);
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(FocusRow(), 0);
    Click(2, DATE_FLD);  // refused again, from the blank row
    Command(CmdViewAll);
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(std::string(saved[3].description), "C");
    EXPECT_EQ(std::string(saved[3].dateKey), "20240325");
}

// An amount typed into a blank row's Payment goes into its record at once,
// date or no date: that record is no longer an untouched new row, so its
// empty date must not clear the modified mark.
TEST_F(GridTest, AnAmountInABlankRowKeepsTheRegisterModified) {
    OpenAccount({{"20240310", "", "A", 1.0, 0.0, false},
                 {"", "", "", 0.0, 0.0, false},
                 {"20240320", "", "B", 2.0, 0.0, false}},
                true);
    Click(1, PAYMENT_FLD);
    ASSERT_EQ(FocusRow(), 1);
    Type("12");
    Key(VK_NEXT);
    Click(1, NUM_FLD);
    ASSERT_NE(TestRows().rowNodes[1], nullptr);
    ASSERT_EQ(TestRows().rowNodes[1]->record.payment, 12.0) << "the amount was expected in the record at once";
    std::vector<TransRecord> saved = SavedRecords();
    bool same =
        saved.size() == 3 && std::memcmp(&saved[1], &TestRows().rowNodes[1]->record, sizeof saved[1]) == 0;
    EXPECT_TRUE(TestLedger().Modified() || same)
        << "the register differs from the file but is not marked modified";
}
