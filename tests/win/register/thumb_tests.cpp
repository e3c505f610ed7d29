// Releasing the scroll bar's thumb: the top row is always a transaction, at
// any count of transactions.
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

// With the blank new row focused, the release drops it first: the position
// the bar had for it is then one past the last transaction.
TEST_F(GridTest, TheThumbReleasedAfterTheBlankRowWasDroppedStaysOnATransaction) {
    OpenAccount(Numbered(40));
    Key(VK_DOWN);  // the blank new row below the last transaction
    ASSERT_EQ(TestLedger().Count(), 41u);
    Scroll(SB_THUMBPOSITION, 40);
    ASSERT_EQ(TestLedger().Count(), 40u);
    EXPECT_EQ(TestRows().topIndex, 39);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T39");
    Key(VK_UP);  // the first Up moves
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T38");
}

// The position in the message is 16 bits: above 32,767 rows it must not be
// read as a negative number.
TEST_F(GridTest, TheThumbLandsWhereItWasLetGoAboveThirtyTwoThousandRows) {
    static std::vector<std::string> names;
    std::vector<Txn> txns;
    for (int i = 0; i < 40000; ++i) names.push_back("T" + std::to_string(i));
    for (int i = 0; i < 40000; ++i) txns.push_back({"20240101", "", names[i].c_str(), 1.0, 0.0, false});
    OpenAccount(txns);
    Scroll(SB_THUMBPOSITION, 36000);
    EXPECT_EQ(TestRows().topIndex, 36000);
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "T36000");
}
