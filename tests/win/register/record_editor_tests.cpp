// Typing a transaction: the checks, the messages and what reaches the file.
#include <cstring>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
const char* const AmountMessage = "Enter an amount from 0 to 999,999.99\nin the following format 000,000.00.";

// The opening balance is reconciled and so is not shown in the grid: grid row 0 is Rent and row 1
// is Pay, while in the ledger and the file Rent is record 1. The balances run 100.00, 60.00,
// 85.00.
std::vector<Txn> ThreeWithOpening() {
    return {{"20240101", "", "OPENING BALANCE", 0.0, 100.0, true},
            {"20240102", "101", "Rent", 40.0, 0.0, false},
            {"20240103", "", "Pay", 0.0, 25.0, false}};
}
}  // namespace

TEST_F(GridTest, TypingACheckTabbingThroughAndEnterSavesItAndOpensTheNextRow) {
    OpenAccount(ThreeWithOpening());
    // The account opens with the cursor on the last row, so Down goes past the end and makes a new
    // one.
    Key(VK_DOWN);  // new row 2 under "Pay"
    ASSERT_EQ(FocusRow(), 2);
    Type("03/01/24");
    Key(VK_TAB);
    EXPECT_EQ(FocusField(), NUM_FLD);
    Type("102");
    Key(VK_TAB);
    EXPECT_EQ(FocusField(), DESCRIPTION_FLD);
    Type("Groceries");
    Key(VK_TAB);
    EXPECT_EQ(FocusField(), PAYMENT_FLD);
    Type("1234.5");
    // Enter in a payment field with an amount finishes the row, and the cursor goes on to the date
    // of a fresh row 3.
    Key(VK_RETURN);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(FocusRow(), 3);
    EXPECT_EQ(FocusField(), DATE_FLD);
    EXPECT_EQ(CellText(2, PAYMENT_FLD), "1,234.50");
    // 85.00 less 1,234.50 is -1,149.50; a negative balance is accepted.
    EXPECT_EQ(CellText(2, BALANCE_FLD), "-1,149.50");
    EXPECT_EQ(EndingText(), "-1,149.50");
    EXPECT_EQ(OpeningText(), "100.00");

    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 4u);  // the new blank row is not saved yet
    EXPECT_STREQ(saved[3].dateKey, "20240301");
    EXPECT_STREQ(saved[3].number, "102");
    EXPECT_EQ(saved[3].numberValue, 102);
    EXPECT_STREQ(saved[3].description, "Groceries");
    EXPECT_EQ(saved[3].payment, 1234.5);
    EXPECT_EQ(saved[3].deposit, 0.0);
    EXPECT_EQ(saved[3].year, 2024);
    // 31 days of January, 29 of February in the leap year 2024, and 1 make 61.
    EXPECT_EQ(saved[3].dayOfYear, 61);
    EXPECT_FALSE(TestLedger().Modified());
}

TEST_F(GridTest, TabCyclesThroughTheRowFromDateBackToDate) {
    OpenAccount(ThreeWithOpening());
    // Starts at NUM because the cursor opens in the date field. The balance is not a stop, and
    // after RECONCILE_FLD the circle closes in the same row, with no step to the next.
    const int order[] = {NUM_FLD, DESCRIPTION_FLD, PAYMENT_FLD, DEPOSIT_FLD, RECONCILE_FLD, DATE_FLD};
    for (int field : order) {
        Key(VK_TAB);
        EXPECT_EQ(FocusField(), field);
        EXPECT_EQ(FocusRow(), 1);
    }
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(GridTest, EnterInPaymentMovesOnOnlyWithAnAmount) {
    OpenAccount(ThreeWithOpening());
    TestGrid().FocusCell(0, PAYMENT_FLD);  // "Rent", 40.00
    Key(VK_RETURN);
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(FocusField(), DATE_FLD);

    TestGrid().FocusCell(1, PAYMENT_FLD);  // "Pay" has no payment
    Key(VK_RETURN);
    EXPECT_EQ(FocusRow(), 1);
    EXPECT_EQ(FocusField(), DEPOSIT_FLD);
}

// A transaction has one amount, so on leaving the field the other side is emptied, on screen and
// in the record. In the first case the 5.00 typed as deposit wipes the payment of 40.00.
TEST_F(GridTest, TheAmountOfTheFieldTheUserWasInWins) {
    struct Case {
        int startField;
        const char* typed;
        int typedField;
        const char* payment;
        const char* deposit;
        double recordPayment, recordDeposit;
    };
    // Row 0 is "Rent" with payment 40.00.
    const Case cases[] = {
        {DEPOSIT_FLD, "5.00", DEPOSIT_FLD, "", "5.00", 0.0, 5.0},
        {PAYMENT_FLD, "7", PAYMENT_FLD, "7.00", "", 7.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenAccount(ThreeWithOpening());
        if (c.startField == PAYMENT_FLD) {
            // Written straight into the record and then loaded into the row's edit fields. The
            // second case needs a deposit on screen beside the payment, to show that typing 7
            // clears it.
            TestRows().rowNodes[0]->record.deposit = 3.0;  // both amounts on screen
            TestGrid().editR[0]->Load(TestRows().rowNodes[0]->record);
        }
        TestGrid().FocusCell(0, c.startField);
        Type(c.typed);
        Key(VK_TAB);
        EXPECT_TRUE(answerer_.Boxes().empty());
        EXPECT_EQ(CellText(0, PAYMENT_FLD), c.payment);
        EXPECT_EQ(CellText(0, DEPOSIT_FLD), c.deposit);
        EXPECT_EQ(TestRows().rowNodes[0]->record.payment, c.recordPayment);
        EXPECT_EQ(TestRows().rowNodes[0]->record.deposit, c.recordDeposit);
    }
}

// The click puts the cursor in the payment field, but the field that was left decides: the deposit
// of 2.00 stays and the old payment of 40.00 goes.
TEST_F(GridTest, ClickingFromDepositToPaymentKeepsTheDeposit) {
    OpenAccount(ThreeWithOpening());
    TestGrid().FocusCell(0, DEPOSIT_FLD);
    Type("2");
    Click(0, PAYMENT_FLD);
    EXPECT_EQ(FocusField(), PAYMENT_FLD);
    EXPECT_EQ(CellText(0, PAYMENT_FLD), "");
    EXPECT_EQ(TestRows().rowNodes[0]->record.deposit, 2.0);
    EXPECT_EQ(TestRows().rowNodes[0]->record.payment, 0.0);
}

TEST_F(GridTest, NumKeepsItsFirstFourCharactersAndItsLeadingNumber) {
    struct Case {
        const char* typed;
        const char* number;
        uint16_t value;
    };
    // The value is taken from the digits at the front: "7X" gives 7, while "ABC" and an empty text
    // give 0. "12345" is cut to "1234" first, so its value is 1234.
    const Case cases[] = {{"12345", "1234", 1234}, {"ABC", "ABC", 0}, {"7X", "7X", 7}, {"", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        OpenAccount(ThreeWithOpening());
        TestGrid().FocusCell(0, NUM_FLD);
        Type("x");  // a real change marks the register modified
        SetCell(0, NUM_FLD, c.typed);
        Key(VK_DOWN);
        // The head of the ledger is the opening balance, so the record behind it is Rent, the one
        // in grid row 0.
        EXPECT_STREQ(TestLedger().head->next->record.number, c.number);
        EXPECT_EQ(TestLedger().head->next->record.numberValue, c.value);
        std::vector<TransRecord> saved = SavedRecords();
        ASSERT_EQ(saved.size(), 3u);
        EXPECT_STREQ(saved[1].number, c.number);
    }
}

TEST_F(GridTest, BadEntriesShowTheirMessageAndKeepTheCursor) {
    struct Case {
        int field;
        const char* text;
        const char* message;
        const char* caption;
    };
    // 999999.991 is over the limit by a tenth of a cent. It must be refused as typed; rounded to
    // cents first it would pass as 999,999.99.
    const Case cases[] = {
        {RECONCILE_FLD, "X", "You can only type the letter \"R\" in this field.", "Entry Error"},
        {PAYMENT_FLD, "12a", AmountMessage, "Amount Error"},
        {DEPOSIT_FLD, "-5", AmountMessage, "Amount Error"},
        {PAYMENT_FLD, "999999.991", AmountMessage, "Amount Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        OpenAccount(ThreeWithOpening());
        TestGrid().FocusCell(0, c.field);
        SetCell(0, c.field, c.text);
        Key(VK_TAB);
        EXPECT_BOX(answerer_, 0, c.message, c.caption);
        EXPECT_EQ(answerer_.Boxes().size(), 1u);
        EXPECT_EQ(FocusRow(), 0);
        EXPECT_EQ(FocusField(), c.field);
        // A wrong letter is wiped along with the message, so the user starts from an empty field.
        if (c.field == RECONCILE_FLD) {
            EXPECT_EQ(CellText(0, RECONCILE_FLD), "");
        }
    }
}

TEST_F(GridTest, LowerCaseRBecomesUpperCase) {
    OpenAccount(ThreeWithOpening());
    TestGrid().FocusCell(0, RECONCILE_FLD);
    Type("r");
    EXPECT_EQ(CellText(0, RECONCILE_FLD), "R");
}

TEST_F(GridTest, LargestAmountIsAcceptedAndAnOverflowingBalanceIsRefused) {
    OpenAccount({{"20240101", "", "Big", 0.0, 9000000.0, false},
                 {"20240102", "", "More", 0.0, 0.0, false},
                 {"20240103", "", "Last", 0.0, 0.0, false}});
    TestGrid().FocusCell(1, DEPOSIT_FLD);
    Type("999,999.99");
    Key(VK_TAB);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(EndingText(), "9,000,000.00");  // the totals follow when the row is left
    Key(VK_DOWN);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(EndingText(), "9,999,999.99");
    EXPECT_EQ(CellText(1, BALANCE_FLD), "9,999,999.99");

    TestGrid().FocusCell(2, DEPOSIT_FLD);
    Type("0.01");
    Key(VK_TAB);
    EXPECT_BOX(answerer_, 0, "The ending balance will be too large to display correctly.", "Data Entry Error");
    EXPECT_EQ(answerer_.Boxes().size(), 1u);
    EXPECT_EQ(FocusField(), DEPOSIT_FLD);
    EXPECT_EQ(FocusRow(), 2);
}

TEST_F(GridTest, ReconcilingInViewCurrentTakesTheRowOutAndMovesTheOpeningBalance) {
    OpenAccount(ThreeWithOpening());
    ASSERT_EQ(CellText(0, DESCRIPTION_FLD), "Rent");
    ASSERT_EQ(OpeningText(), "100.00");
    Click(0, RECONCILE_FLD);
    ASSERT_EQ(FocusField(), RECONCILE_FLD);
    Type("R");
    Key(VK_DOWN);
    // Rent has left the grid, so Pay moves up and the cursor is on row 0 again, in the same
    // column.
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "Pay");
    EXPECT_EQ(FocusRow(), 0);
    EXPECT_EQ(FocusField(), RECONCILE_FLD);
    // The 40.00 of Rent now counts in the opening balance: 100.00 - 40.00 is 60.00, and Pay's
    // 25.00 makes 85.00 as before. The record itself stays in the file, marked R.
    EXPECT_EQ(OpeningText(), "60.00");
    EXPECT_EQ(CellText(0, BALANCE_FLD), "85.00");
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_STREQ(saved[1].reconciled, "R");
}

TEST_F(GridTest, ADateTypedEarlierMovesTheTransactionIntoDateOrderWhenSaved) {
    OpenAccount(ThreeWithOpening());
    TestGrid().FocusCell(1, DATE_FLD);  // "Pay" of 01/03/24
    Type("x");                          // a real change marks the register modified
    SetCell(1, DATE_FLD, "01/01/24");
    Key(VK_UP);
    // Pay now has the date of the opening balance, 01/01, and is placed behind it but before Rent
    // of 01/02.
    EXPECT_EQ(ListDescriptions(), (std::vector<std::string>{"OPENING BALANCE", "Pay", "Rent"}));
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_STREQ(saved[1].description, "Pay");
    EXPECT_STREQ(saved[1].dateKey, "20240101");
}

TEST_F(GridTest, InsertDateOnlyInTheDateField) {
    OpenAccount(ThreeWithOpening());
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Command(1017);
    EXPECT_BOX(answerer_, 0, "You must have the cursor in the date field.", "Incorrect Location");
    EXPECT_EQ(CellText(1, DATE_FLD), "01/03/24");
    EXPECT_FALSE(TestLedger().Modified());
    EXPECT_EQ(FocusField(), DESCRIPTION_FLD);

    // Drops the box of the first half, so that the check for no boxes sees only what the second
    // command shows.
    answerer_.Clear();
    TestGrid().FocusCell(1, DATE_FLD);
    Command(1017);
    EXPECT_TRUE(answerer_.Boxes().empty());
    EXPECT_EQ(CellText(1, DATE_FLD), "03/15/24");
    EXPECT_TRUE(TestLedger().Modified());
    // The command fills the cell and marks the register modified at once, but the record keeps its
    // old date until the field is left with Tab.
    EXPECT_STREQ(TestRows().rowNodes[1]->record.dateKey, "20240103");  // taken on the next commit
    Key(VK_TAB);
    EXPECT_STREQ(TestRows().rowNodes[1]->record.dateKey, "20240315");
}
