// A commit that changes a stored record's bytes without the user typing
// anything in it (an erased date on a record with nothing else in it, a
// four-digit year read back from its two-digit display, a record holding
// both amounts): the register is marked modified and the change is saved.
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/transaction_commands.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
std::vector<TransRecord> HeldRecords() {
    std::vector<TransRecord> held;
    for (TransNode* node = TestLedger().head; node; node = node->next) held.push_back(node->record);
    return held;
}

bool SameRecords(const std::vector<TransRecord>& a, const std::vector<TransRecord>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof a[i]) != 0) return false;
    return true;
}
}  // namespace

TEST_F(GridTest, ACommitThatChangesAStoredRecordIsSaved) {
    struct Case {
        const char* name;
        std::vector<Txn> txns;
        int row;           // the row whose commit changes its record
        const char* date;  // typed over the row's date first (null: left alone)
        size_t heldAfter;  // records the register holds after the commit
    };
    const Case cases[] = {
        {"erased date, nothing else",
         {{"20240101", "", "Opening", 0.0, 100.0, true},
          {"20240102", "1", "Rent", 40.0, 0.0, false},
          {"20240103", "", "", 0.0, 0.0, false}},
         2,
         "",
         2},
        {"four-digit year",
         {{"20240101", "", "Opening", 0.0, 100.0, true},
          {"20240102", "1", "Rent", 40.0, 0.0, false},
          {"44240315", "", "Far", 5.0, 0.0, false}},
         2,
         nullptr,
         3},
        {"payment and deposit",
         {{"20240101", "", "Opening", 0.0, 100.0, true},
          {"20240102", "1", "Both", 40.0, 15.0, false},
          {"20240103", "", "Pay", 0.0, 25.0, false}},
         1,
         nullptr,
         3},
    };
    // Unmodified, the register holds what the file holds.
    auto expectFileHoldsUnmodifiedRegister = [this] {
        if (!TestLedger().Modified()) {
            EXPECT_TRUE(SameRecords(HeldRecords(), SavedRecords()));
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(c.txns, true);
        expectFileHoldsUnmodifiedRegister();  // opening commits the focused row
        TestGrid().FocusCell(c.row, DATE_FLD);
        if (c.date) SetCell(c.row, DATE_FLD, c.date);
        Key(VK_UP);
        EXPECT_TRUE(answerer_.Boxes().empty());
        EXPECT_EQ(TestLedger().Count(), c.heldAfter);
        expectFileHoldsUnmodifiedRegister();
        EXPECT_TRUE(CheckForErrors(TestGrid()));  // what Exit runs first
        EXPECT_FALSE(TestLedger().Modified());
        EXPECT_TRUE(SameRecords(HeldRecords(), SavedRecords()));
        EXPECT_EQ(SavedRecords().size(), c.heldAfter);
    }
}
