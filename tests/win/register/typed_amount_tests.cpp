// What is shown, stored and added up agrees to the cent.
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

TEST_F(GridTest, ATypedAmountIsKeptInCents) {
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
        const char* balance;
    };
    // Numbered(3) pays 1.00 each: the balance before the last row is -2.00.
    const Case cases[] = {{"0.004", 0.0, "", "-2.00"},
                          {"0.005", 0.01, "0.01", "-2.01"},
                          {"1.005", 1.01, "1.01", "-3.01"},
                          {"2.675", 2.68, "2.68", "-4.68"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenAccount(Numbered(3));
        TestGrid().FocusCell(2, PAYMENT_FLD);
        Type(c.typed);
        Key(VK_UP);
        EXPECT_EQ(SavedRecords()[2].payment, c.stored);
        EXPECT_EQ(CellText(2, PAYMENT_FLD), c.shown);
        EXPECT_EQ(CellText(2, BALANCE_FLD), c.balance);
    }
}

// A balance of less than half a cent is no negative amount.
TEST_F(GridTest, NoBalanceIsShownAsMinusZero) {
    std::vector<Txn> txns = {{"20240101", "", "Old file", 0.004, 0.0, false}};
    OpenAccount(txns);
    EXPECT_EQ(CellText(0, BALANCE_FLD), "0.00");
    EXPECT_EQ(EndingText(), "0.00");
}
