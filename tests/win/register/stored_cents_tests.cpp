// An account stored with amounts of more than two decimals (0.005, 2.675):
// the rows, the running balances, the totals and Balance Checkbook all work
// with the cents shown, and opening and leaving such an account leaves its
// file as it was.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

namespace {
constexpr int StatementAmountEdit = 2120;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
}  // namespace

TEST_F(GridTest, AmountsStoredWithMoreDecimalsAreShownAndAddedUpAsTheirCents) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0.0, 100.0, true},
                 {"20240102", "", "Fee", 0.005, 0.0, true},
                 {"20240103", "", "Fee", 0.005, 0.0, true},
                 {"20240104", "", "Fee", 0.005, 0.0, false},
                 {"20240105", "", "Interest", 0.0, 2.675, false},  // its digits 2.675: shown 2.68
                 {"20240106", "", "Fee", 0.005, 0.0, false}},
                true);
    const std::string stored = Bytes(accountPath_);
    struct Row {
        const char* payment;
        const char* deposit;
        const char* balance;
    };
    const Row rows[] = {{"", "100.00", "100.00"}, {"0.01", "", "99.99"},  {"0.01", "", "99.98"},
                        {"0.01", "", "99.97"},    {"", "2.68", "102.65"}, {"0.01", "", "102.64"}};
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(CellText(row, PAYMENT_FLD), rows[row].payment);
        EXPECT_EQ(CellText(row, DEPOSIT_FLD), rows[row].deposit);
        EXPECT_EQ(CellText(row, BALANCE_FLD), rows[row].balance);
    }
    EXPECT_EQ(OpeningText(), "99.98");
    EXPECT_EQ(EndingText(), "102.64");

    // The statement shows what the reconciled rows add up to.
    answerer_.HandleNextDialog([](HWND dialog) {
        SetDlgItemTextA(dialog, StatementAmountEdit, "99.98");
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    BalanceCheckbook(TestLedger());
    ASSERT_EQ(answerer_.Boxes().size(), 2u);
    EXPECT_EQ(answerer_.Boxes()[1].text, "Your account balanced.");

    // Leaving without a change: the guard Exit runs writes nothing.
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    EXPECT_FALSE(TestLedger().Modified());
    EXPECT_EQ(Bytes(accountPath_), stored);
}

// Bytes another tool may leave in a record (a number value that is not its
// text's, bytes after a text's zero, an amount between cents): the guard Exit
// runs reads every shown row back, and a row left as it is shown keeps them.
TEST_F(GridTest, RowsReadBackAsShownKeepTheirStoredBytes) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0.0, 100.0, true},
                 {"20240102", "12", "Grocer", 10.125, 0.0, false},
                 {"20240103", "", "Pay", 0.0, 0.005, false}});
    TransNode* grocer = TestLedger().head->next;
    ASSERT_STREQ(grocer->record.description, "Grocer");
    grocer->record.numberValue = 7;
    grocer->record.number[3] = 'x';  // after the zero of "12"
    grocer->record.description[60] = 'z';
    const TransRecord grocerBefore = grocer->record;
    const TransRecord payBefore = grocer->next->record;
    EXPECT_TRUE(CheckForErrors(TestGrid()));
    EXPECT_EQ(std::memcmp(&grocer->record, &grocerBefore, sizeof grocerBefore), 0);
    EXPECT_EQ(std::memcmp(&grocer->next->record, &payBefore, sizeof payBefore), 0);
    EXPECT_FALSE(TestLedger().Modified());
}
