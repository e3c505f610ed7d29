// What imports leave behind for the next one, as rows and back.
#include <gtest/gtest.h>

#include "interchange/import_memory.h"

TEST(ImportMemory, RowsGiveBackWhatWasKept) {
    ImportMemory memory;
    memory.imported = {{"FITID\t1", "20260105", -4250}, {"2", "20251231", 99999999}};
    memory.last = {true, "1234-5", "CHECKING", "021000021", "USD", true, -123456, "20260131"};
    BankChoices choices;
    choices.key = CsvBankKey({"Date ", "Details", "Amount"});
    choices.csv.dateOrder = 1;
    choices.csv.decimalMark = ',';
    choices.csv.paymentsPositive = true;
    choices.firstLine = CsvFirstLine::Transaction;
    choices.columns.date = 0, choices.columns.description = 1, choices.columns.amount = 2;
    choices.columns.headingRow = -1;
    choices.statement = "CREDITCARD 4321";
    memory.banks = {choices};
    ImportMemory back;
    std::string problem;
    size_t bad = 0;
    ASSERT_TRUE(ImportMemoryFromRows(ImportMemoryRows(memory), back, problem, bad)) << problem;
    ASSERT_EQ(back.imported.size(), 2u);
    EXPECT_EQ(back.imported[0].bankId, "FITID\t1");
    EXPECT_EQ(back.imported[1].cents, 99999999);
    EXPECT_TRUE(back.last.known);
    EXPECT_EQ(back.last.currency, "USD");
    EXPECT_EQ(back.last.ledgerCents, -123456);
    EXPECT_EQ(back.last.ledgerDateKey, "20260131");
    const BankChoices* found = ChoicesFor(back, CsvBankKey({"date", "details", " amount"}));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->csv.dateOrder, 1);
    EXPECT_EQ(found->csv.decimalMark, ',');
    EXPECT_TRUE(found->csv.paymentsPositive);
    EXPECT_EQ(found->firstLine, CsvFirstLine::Transaction);
    EXPECT_EQ(found->columns.amount, 2);
    EXPECT_EQ(found->columns.headingRow, -1);
    EXPECT_EQ(found->statement, "CREDITCARD 4321");
    EXPECT_EQ(ChoicesFor(back, CsvBankKey({"Date", "Amount"})), nullptr);
    // No balance is not a balance of zero.
    memory.last.hasLedgerBalance = false;
    ASSERT_TRUE(ImportMemoryFromRows(ImportMemoryRows(memory), back, problem, bad));
    EXPECT_FALSE(back.last.hasLedgerBalance);
}

TEST(ImportMemory, ARowThatCannotBeReadIsNamed) {
    struct Case {
        TextRows rows;
        size_t badRow;
        const char* problem;
    } cases[] = {
        {{{"imported", "A", "20260105", "-1"}, {"imported", "B", "2026015", "1"}}, 1, "not yyyymmdd"},
        {{{"imported", "A", "20260105", "1.5"}}, 0, "not cents"},
        {{{"imported", "", "20260105", "1"}}, 0, "no bank id"},
        {{{"imported", "A", "20260105"}}, 0, "3 fields"},
        {{{"statement", "1", "CHECKING", "", "USD", "12x", ""}}, 0, "not cents"},
        {{{"choices", "k", "7", "", "0", "0", "0", "1", "2", "3", "4", "5", "6", "7", "0", ""}}, 0, "date order"},
        {{{"choices", "k", "0", ";", "0", "0", "0", "1", "2", "3", "4", "5", "6", "7", "0", ""}},
         0,
         "decimal mark"},
    };
    for (const Case& c : cases) {
        ImportMemory memory;
        std::string problem;
        size_t bad = 99;
        EXPECT_FALSE(ImportMemoryFromRows(c.rows, memory, problem, bad)) << c.problem;
        EXPECT_EQ(bad, c.badRow) << c.problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    }
    // A later version's kind of row is passed over.
    ImportMemory memory;
    std::string problem;
    size_t bad = 0;
    EXPECT_TRUE(ImportMemoryFromRows({{"future", "x"}, {"imported", "A", "20260105", "1"}}, memory, problem, bad));
    EXPECT_EQ(memory.imported.size(), 1u);
}
