// Emptying the date of a row whose record holds a change not yet saved (a
// date committed while another message stopped the save) leaves the register
// modified: only an untouched new row is no change.
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "win/register/grid_fixture.h"

TEST_F(GridTest, EmptyingTheDateOfAnUnsavedChangeKeepsItUnsaved) {
    OpenAccount(Numbered(6));
    const int last = g_Register.lastFilledRow;  // the tail, as the new row would be
    Click(last, DATE_FLD);
    // The state a commit leaves when a message stopped its save: the row's
    // record holds a new date the file lacks.
    TransNode* node = g_Register.rowNodes[last];
    ASSERT_NE(node, nullptr);
    std::memcpy(node->record.dateKey, "20240315", 8);
    g_Register.modified = true;
    SendMessageA(GetFocus(), EM_SETSEL, 0, -1);
    Type("\b");
    answerer_.AnswerNextMessageBox(IDOK);
    Key(VK_TAB);

    std::vector<TransRecord> saved = SavedRecords();
    size_t i = 0;
    bool same = true;
    for (TransNode* held = g_Register.head; held; held = held->next, ++i)
        same = same && i < saved.size() && std::memcmp(&saved[i], &held->record, sizeof held->record) == 0;
    EXPECT_TRUE(g_Register.modified || same) << "the register differs from the file but is not marked modified";
}
