// Faster entry in the grid: "+" and "-" in the Num cell, and description
// completion with Tab, Enter and Backspace.
#include <cstring>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
std::vector<Txn> Checks() {
    return {
        {"20240101", "101", "Coffee Shop", 4.50, 0, false},
        {"20240102", "105", "Corner Store", 12.00, 0, false},
        {"20240103", "ATM", "Salary", 0, 2000.00, false},
    };
}

DWORD SelectionStart(int row, int field) {
    DWORD start = 0, end = 0;
    SendMessageA(ControlHandles[row * FieldCount + field], EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return start;
}
DWORD SelectionEnd(int row, int field) {
    DWORD start = 0, end = 0;
    SendMessageA(ControlHandles[row * FieldCount + field], EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    return end;
}
}  // namespace

class EntryKeysTest : public GridTest {
protected:
    // Down from the last transaction opens a new row; a date and Tab, Tab reach its Description.
    int NewRowAtDescription() {
        Key(VK_DOWN);
        int row = FocusRow();
        Type("01/10/24");
        Key(VK_TAB);
        Key(VK_TAB);
        EXPECT_EQ(FocusField(), DESCRIPTION_FLD);
        return row;
    }
};

TEST_F(EntryKeysTest, PlusAndMinusInNumCountFromTheHighestCheck) {
    OpenAccount(Checks());
    Key(VK_DOWN);
    int row = FocusRow();
    ASSERT_EQ(row, 3);
    Type("01/10/24");
    Key(VK_TAB);
    ASSERT_EQ(FocusField(), NUM_FLD);
    TestLedger().DiscardChanges();
    Type("+");
    EXPECT_EQ(CellText(row, NUM_FLD), "106");
    EXPECT_TRUE(TestLedger().Modified());
    Type("+");
    EXPECT_EQ(CellText(row, NUM_FLD), "107");
    Type("+-");
    EXPECT_EQ(CellText(row, NUM_FLD), "107");
    Type("-");
    EXPECT_EQ(CellText(row, NUM_FLD), "106");
    Key(VK_TAB);
    EXPECT_STREQ(TestLedger().tail->record.number, "106");
    EXPECT_EQ(TestLedger().tail->record.numberValue, 106);
    EXPECT_EQ(Beeps(), 0);

    // In another cell "+" and "-" are typed as they are.
    Type("A+B-C");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "A+B-C");

    // An older check's row: "+" gives the next check number all the same.
    TestGrid().FocusCell(0, NUM_FLD);
    Type("+");
    EXPECT_EQ(CellText(0, NUM_FLD), "107");
}

TEST_F(EntryKeysTest, PlusWithoutChecksGivesOneAndMinusBelowOneBeeps) {
    // An empty Num: a Num holding text takes "+" and "-" as characters.
    OpenAccount({{"20240101", "", "Opening", 0, 10.0, false}, {"20240102", "", "Cash", 5.0, 0, false}});
    TestGrid().FocusCell(1, NUM_FLD);
    Type("+");
    EXPECT_EQ(CellText(1, NUM_FLD), "1");
    Type("-");
    EXPECT_EQ(CellText(1, NUM_FLD), "1");
    EXPECT_EQ(Beeps(), 1);
    Key(VK_DOWN);
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_STREQ(saved[1].number, "1");
}

TEST_F(EntryKeysTest, PlusBeyondFourDigitsBeepsAndKeepsTheNumber) {
    OpenAccount({{"20240101", "9999", "Last check", 1.0, 0, false}});
    TestGrid().FocusCell(0, NUM_FLD);
    Type("+");
    EXPECT_EQ(CellText(0, NUM_FLD), "9999");
    EXPECT_EQ(Beeps(), 1);
    Type("-");
    EXPECT_EQ(CellText(0, NUM_FLD), "9998");
}

TEST_F(EntryKeysTest, CompletionIgnoresCaseAndTabAcceptsItWithTheAmount) {
    OpenAccount(Checks());
    int row = NewRowAtDescription();
    Type("cof");
    // The rest of the description, selected after the caret.
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "coffee Shop");
    EXPECT_EQ(SelectionStart(row, DESCRIPTION_FLD), 3u);
    EXPECT_EQ(SelectionEnd(row, DESCRIPTION_FLD), 11u);
    Key(VK_TAB);
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "Coffee Shop");
    EXPECT_EQ(CellText(row, PAYMENT_FLD), "4.50");
    EXPECT_EQ(CellText(row, DEPOSIT_FLD), "");
    EXPECT_EQ(FocusField(), PAYMENT_FLD);
    Key(VK_RETURN);  // Enter in Payment with an amount: the next row
    EXPECT_TRUE(answerer_.Boxes().empty());
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_STREQ(saved[3].description, "Coffee Shop");
    EXPECT_DOUBLE_EQ(saved[3].payment, 4.50);
    EXPECT_DOUBLE_EQ(saved[3].deposit, 0.0);
}

TEST_F(EntryKeysTest, EnterAcceptsTheCompletionAndADepositGoesToDeposit) {
    OpenAccount(Checks());
    int row = NewRowAtDescription();
    Type("SA");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "SAlary");
    Key(VK_RETURN);
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "Salary");
    EXPECT_EQ(CellText(row, PAYMENT_FLD), "");
    EXPECT_EQ(CellText(row, DEPOSIT_FLD), "2,000.00");
    Key(VK_RETURN);  // Payment empty: to Deposit
    Key(VK_RETURN);  // Deposit: the next row
    std::vector<TransRecord> saved = SavedRecords();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_STREQ(saved[3].description, "Salary");
    EXPECT_DOUBLE_EQ(saved[3].deposit, 2000.0);
    EXPECT_DOUBLE_EQ(saved[3].payment, 0.0);
}

TEST_F(EntryKeysTest, TypingOnReplacesTheSuggestionAndBackspaceRemovesItFirst) {
    OpenAccount(Checks());
    int row = NewRowAtDescription();
    Type("co");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "corner Store");  // the most recent "co"
    Type("f");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "coffee Shop");
    Type("\b");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "cof");
    Type("\b");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "co");  // no suggestion after a Backspace
    Type("x");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "cox");  // nothing matches
    // Tab without a suggestion keeps what was typed and fills no amount.
    Key(VK_TAB);
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "cox");
    EXPECT_EQ(CellText(row, PAYMENT_FLD), "");
    EXPECT_STREQ(TestLedger().tail->record.description, "cox");
}

TEST_F(EntryKeysTest, TheAmountIsFilledOnlyForANewRowWithoutAmounts) {
    OpenAccount(Checks());
    // An existing transaction takes the description but keeps its amount.
    TestGrid().FocusCell(1, DESCRIPTION_FLD);
    Type("Sal");
    EXPECT_EQ(CellText(1, DESCRIPTION_FLD), "Salary");
    Key(VK_TAB);
    EXPECT_EQ(CellText(1, DESCRIPTION_FLD), "Salary");
    EXPECT_EQ(CellText(1, PAYMENT_FLD), "12.00");
    EXPECT_EQ(CellText(1, DEPOSIT_FLD), "");

    // A new row whose payment was typed first keeps that payment.
    TestGrid().FocusCell(2, DATE_FLD);
    Key(VK_DOWN);
    int row = FocusRow();
    ASSERT_EQ(row, 3);
    Type("01/10/24");
    for (int i = 0; i < 3; ++i) Key(VK_TAB);
    ASSERT_EQ(FocusField(), PAYMENT_FLD);
    Type("3.00");
    for (int i = 0; i < 5; ++i) Key(VK_TAB);
    ASSERT_EQ(FocusField(), DESCRIPTION_FLD);
    Type("sa");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "salary");
    Key(VK_TAB);
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "Salary");
    EXPECT_EQ(CellText(row, PAYMENT_FLD), "3.00");
    EXPECT_EQ(CellText(row, DEPOSIT_FLD), "");
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(EntryKeysTest, ACommittedDescriptionIsOfferedNextWithItsAmount) {
    OpenAccount(Checks());
    int row = NewRowAtDescription();
    Type("Cornflakes");
    Key(VK_TAB);
    Type("2.25");
    Key(VK_RETURN);
    ASSERT_EQ(FocusRow(), row + 1);
    Type("01/11/24");
    Key(VK_TAB);
    Key(VK_TAB);
    Type("cor");
    EXPECT_EQ(CellText(row + 1, DESCRIPTION_FLD), "cornflakes");
    Key(VK_TAB);
    EXPECT_EQ(CellText(row + 1, DESCRIPTION_FLD), "Cornflakes");
    EXPECT_EQ(CellText(row + 1, PAYMENT_FLD), "2.25");
}

TEST_F(EntryKeysTest, NoSuggestionWhileTheCaretIsNotAtTheEnd) {
    OpenAccount(Checks());
    int row = NewRowAtDescription();
    Type("xo");
    SendMessageA(ControlHandles[row * FieldCount + DESCRIPTION_FLD], EM_SETSEL, 1, 1);
    Type("c");  // "xco" with the caret after the c
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "xco");
    SendMessageA(ControlHandles[row * FieldCount + DESCRIPTION_FLD], EM_SETSEL, 0, 3);
    Type("C");  // replaces everything: the caret is at the end again
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "Corner Store");
}

TEST_F(EntryKeysTest, ANewAccountLearnsItsFirstDescriptionsWithTheirAmounts) {
    OpenAccount({{"20240101", "", "OPENING BALANCE", 0, 1000.0, true}});
    ASSERT_EQ(FocusRow(), 0);
    const struct {
        const char* typed;
        const char* amount;  // typed after Tab, or null to take the filled one
        const char* shown;
        const char* payment;
    } rows[] = {
        {"Groceries", "45.10", "Groceries", "45.10"},
        {"Gas station", "30.00", "Gas station", "30.00"},
        {"gro", nullptr, "Groceries", "45.10"},
    };
    int row = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        ASSERT_EQ(FocusRow(), row);
        Type("01/10/24");
        Key(VK_TAB);
        Type("+");
        Key(VK_TAB);
        Type(r.typed);
        Key(VK_TAB);
        EXPECT_EQ(CellText(row, DESCRIPTION_FLD), r.shown);
        if (r.amount) Type(r.amount);
        EXPECT_EQ(CellText(row, PAYMENT_FLD), r.payment);
        Key(VK_RETURN);
        ++row;
    }
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(EntryKeysTest, ADescriptionChangedAwayIsNoLongerOffered) {
    OpenAccount(Checks());
    TestGrid().FocusCell(0, DESCRIPTION_FLD);
    Type("Tea room");
    Key(VK_TAB);
    ASSERT_STREQ(TestLedger().head->record.description, "Tea room");
    TestGrid().FocusCell(2, DATE_FLD);
    int row = NewRowAtDescription();
    Type("cof");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "cof");
    Type("\b\b\bte");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "tea room");
    Key(VK_TAB);
    EXPECT_EQ(CellText(row, PAYMENT_FLD), "4.50");
}

TEST_F(EntryKeysTest, ARecordMovedByANewDateKeepsTheOrderCompletionKnew) {
    // Of two "Rent" the later in the account is offered; moving the earlier
    // one past it by its date, with nothing else changed, does not change that.
    OpenAccount({{"20240101", "", "Rent", 800.0, 0, false}, {"20240201", "", "Rent", 850.0, 0, false}});
    TestGrid().FocusCell(0, DATE_FLD);
    SendMessageA(ControlHandles[DATE_FLD], EM_SETSEL, 0, -1);
    Type("03/01/24");
    Key(VK_DOWN);
    ASSERT_DOUBLE_EQ(TestLedger().tail->record.payment, 800.0);  // it moved to the end
    TestGrid().FocusCell(1, DATE_FLD);
    int row = NewRowAtDescription();
    Type("r");
    EXPECT_EQ(CellText(row, DESCRIPTION_FLD), "rent");
    Key(VK_TAB);
    EXPECT_EQ(CellText(row, PAYMENT_FLD), "850.00");
}

TEST_F(EntryKeysTest, PlusAndMinusCountOnlyAfterDigitsOrInAnEmptyNum) {
    OpenAccount(Checks());  // the highest check is 105
    const struct {
        const char* text;
        int selStart, selEnd;  // the selection; equal for a caret
        char key;
        const char* result;
    } cases[] = {
        {"", 0, 0, '+', "106"},    {"", 0, 0, '-', "105"},    {"101", 3, 3, '+', "106"},
        {"101", 3, 3, '-', "100"}, {"101", 0, 3, '+', "106"},  // the whole number selected, as Tab leaves it
        {"A", 1, 1, '-', "A-"},    {"A", 1, 1, '+', "A+"},    {"ATM", 3, 3, '+', "ATM+"},
        {"A1", 2, 2, '-', "A1-"},  {"12", 1, 1, '-', "1-2"},  // the caret inside the number
        {"12", 0, 0, '+', "+12"},  {"ATM", 0, 3, '-', "-"},   // typed over the selected text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " [" + std::to_string(c.selStart) + "," + std::to_string(c.selEnd) +
                     "] " + c.key);
        TestGrid().FocusCell(0, NUM_FLD);
        SetCell(0, NUM_FLD, c.text);
        SendMessageA(ControlHandles[NUM_FLD], EM_SETSEL, c.selStart, c.selEnd);
        const char typed[2] = {c.key, 0};
        Type(typed);
        EXPECT_EQ(CellText(0, NUM_FLD), c.result);
    }
    EXPECT_EQ(Beeps(), 0);
    // What was typed is stored as it stands.
    SetCell(0, NUM_FLD, "A");
    SendMessageA(ControlHandles[NUM_FLD], EM_SETSEL, 1, 1);
    Type("-1");
    Key(VK_TAB);
    EXPECT_STREQ(TestLedger().head->record.number, "A-1");
}
