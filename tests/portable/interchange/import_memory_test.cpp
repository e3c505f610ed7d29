// What imports leave behind for the next one, as rows and back.
#include <gtest/gtest.h>

#include "../core/register_test_support.h"
#include "interchange/import_memory.h"
#include "interchange/import_plan.h"
#include "storage/import_memory_file.h"

// Follows what an import remembers (transactions by bank id, the last statement, the choices made
// for a bank's CSV) into text rows and back. The first test fills a memory, writes its rows and
// compares what is read from them; the second feeds in broken rows and expects the row and the
// reason. The last runs two imports in a row through planning, remembering and the file encoding,
// then reads the statement as the reconcile window does.
TEST(ImportMemory, RowsGiveBackWhatWasKept) {
    ImportMemory memory;
    // The tab inside the id must come back as part of the field and not split it.
    memory.imported = {{"FITID\t1", "20260105", -4250}, {"2", "20251231", 99999999}};
    // Filled by position, so a member added in the middle of the struct shifts the values after
    // it.
    memory.last = {true, "1234-5", "CHECKING", "021000021", "USD", true, -123456, "20260131", {}};
    BankChoices choices;
    // The key ignores case and outer blanks: "Date " and "Amount" here are found again below as
    // "date" and " amount". Headings with one column missing make another key, and the lookup
    // gives null.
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
    // The cents and date are still set in memory and only the flag is off, so the row has to carry
    // the flag's meaning by itself. The earlier reading is still in back and must be replaced.
    ASSERT_TRUE(ImportMemoryFromRows(ImportMemoryRows(memory), back, problem, bad));
    EXPECT_FALSE(back.last.hasLedgerBalance);
}

TEST(ImportMemory, ARowThatCannotBeReadIsNamed) {
    // badRow counts from 0, so the first case blames its second row after a good one. The "3
    // fields" of the short row include the word that names its kind.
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
        // 99 is no case's row, so a reader that fails without setting the row is noticed.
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

// The rows the reconcile window reads: the last statement and the records of
// its transactions, whether imported now or found already there.
TEST(ImportMemory, TheLastStatementNamesTheRecordsOfItsTransactions) {
    g_Date.SetFormat(0);
    Register reg;
    // A payment of 20 one day before the bank's transaction A of -2000 cents, so the plan pairs
    // the two and A is not new.
    FillRecord(reg.AppendBlank()->record, "01/04/26", "", "Typed", 20);
    ImportMemory memory;
    ImportStatement statement;
    statement.accountId = "1234-5";
    statement.accountType = "CHECKING";
    statement.currency = "USD";
    statement.hasLedgerBalance = true;
    statement.ledgerCents = 77;
    statement.ledgerDateKey = "20260110";
    auto download = [](const char* id, const char* key, long long cents) {
        ImportedTransaction t;
        t.bankId = id, t.dateKey = key, t.cents = cents, t.description = "x";
        return t;
    };
    statement.transactions = {download("A", "20260105", -2000), download("B", "20260106", 500)};
    std::vector<ImportCandidate> plan = PlanImport(reg.head, statement.transactions, memory.imported);
    // The flags run parallel to the plan and say which candidates are imported: A was found in the
    // register, B is taken. The memory updated here is what the second plan is made with.
    RememberImport(memory, plan, {false, true}, &statement);
    InsertWhereTheySort(reg, {plan[1].record});
    statement.transactions.push_back(download("C", "20260108", 900));
    plan = PlanImport(reg.head, statement.transactions, memory.imported);
    // C is remembered but never inserted into the register. It is still listed below, because the
    // list comes from the memory's rows alone.
    RememberImport(memory, plan, {false, false, true}, &statement);
    const AdditionDecoded file =
        DecodeAdditionFile(ImportMemoryKind, ImportMemoryVersion,
                           EncodeAdditionFile(ImportMemoryKind, ImportMemoryVersion, ImportMemoryRows(memory)));
    ASSERT_TRUE(file.ok) << file.problem;
    const LastImportedStatement last = LastImportedStatementOf(file.rows);
    ASSERT_TRUE(last.known);
    EXPECT_EQ(last.accountId, "1234-5");
    EXPECT_EQ(last.currency, "USD");
    EXPECT_EQ(last.ledgerCents, 77);
    EXPECT_EQ(last.ledgerDateKey, "20260110");
    std::string records;
    for (const ImportedRecordValues& r : last.records) records += r.dateKey + " " + std::to_string(r.cents) + ";";
    // A is listed under 20260104, the date of the typed record it was matched to, and not under
    // the bank's 20260105. B and C carry the dates of the records made for them.
    EXPECT_EQ(records, "20260104 -2000;20260106 500;20260108 900;");
    EXPECT_EQ(ImportMemoryFromFileRows({{"imported", "A", "x", "1"}}).problem,
              "line 2: the date \"x\" is not yyyymmdd.");
    // A statement row that is too short leaves the statement unknown; the caller gets no error
    // from it.
    EXPECT_FALSE(LastImportedStatementOf({{"statement", "1"}}).known);
}
