// Which incoming transactions are already in the register, and where the new
// ones go.
#include <gtest/gtest.h>

#include "../core/register_test_support.h"
#include "interchange/import_plan.h"

namespace {
// Checks how incoming transactions are paired with a register's records, what record is made from
// a new one, and where it is inserted. The tests build both sides by hand, plan the import and
// read the outcome as one letter per transaction, D for already there and n for new. Some then
// insert the new records and plan again, since a statement imported twice must add nothing the
// second time. Amounts are signed cents on the incoming side and separate payment and deposit
// values in the register.
ImportedTransaction Incoming(const char* key, const char* number, long long cents, const char* description = "x") {
    ImportedTransaction t;
    t.dateKey = key;
    t.number = number;
    t.cents = cents;
    t.description = description;
    return t;
}

// The register's records from MM/DD/YY dates.
struct Existing {
    const char* date;
    const char* number;
    double payment, deposit;
};

// Rows are appended in the order given, without sorting. Their description is "old" while incoming
// ones have "x", so a match in these tests cannot come from the text.
void Fill(Register& reg, std::initializer_list<Existing> records) {
    for (const Existing& e : records)
        FillRecord(reg.AppendBlank()->record, e.date, e.number, "old", e.payment, e.deposit);
}

std::string Marks(const std::vector<ImportCandidate>& candidates) {
    std::string out;
    for (const ImportCandidate& c : candidates) out += c.alreadyInRegister ? 'D' : 'n';
    return out;
}
}  // namespace

TEST(ImportMatching, TheRulesForWhatIsAlreadyInTheRegister) {
    g_Date.SetFormat(0);
    // Amounts must agree to the cent and in sign, and the dates may be up to three days apart
    // either way. Numbers count only when both sides have one, and are compared as the register
    // would store them: 01001 equals 1001, and 123456 equals the stored 1234. A record answers for
    // one transaction only, so two equal ones against a single record give "Dn".
    struct Case {
        const char* name;
        std::initializer_list<Existing> existing;
        std::vector<ImportedTransaction> incoming;
        const char* marks;
    } cases[] = {
        {"same amount and date", {{"01/05/26", "", 42.5, 0}}, {Incoming("20260105", "", -4250)}, "D"},
        {"three days later", {{"01/05/26", "", 42.5, 0}}, {Incoming("20260108", "", -4250)}, "D"},
        {"four days later", {{"01/05/26", "", 42.5, 0}}, {Incoming("20260109", "", -4250)}, "n"},
        {"three days earlier, across a year", {{"01/02/26", "", 0, 10}}, {Incoming("20251230", "", 1000)}, "D"},
        {"other amount", {{"01/05/26", "", 42.5, 0}}, {Incoming("20260105", "", -4251)}, "n"},
        {"a deposit is not a payment", {{"01/05/26", "", 42.5, 0}}, {Incoming("20260105", "", 4250)}, "n"},
        {"both numbered, different", {{"01/05/26", "1001", 42.5, 0}}, {Incoming("20260105", "1002", -4250)}, "n"},
        {"both numbered, same", {{"01/05/26", "1001", 42.5, 0}}, {Incoming("20260105", "01001", -4250)}, "D"},
        {"a number cut to four", {{"01/05/26", "1234", 42.5, 0}}, {Incoming("20260105", "123456", -4250)}, "D"},
        {"only one numbered", {{"01/05/26", "", 42.5, 0}}, {Incoming("20260105", "1001", -4250)}, "D"},
        {"two identical real ones, one known",
         {{"01/05/26", "", 42.5, 0}},
         {Incoming("20260105", "", -4250), Incoming("20260105", "", -4250)},
         "Dn"},
        {"two identical real ones, both known",
         {{"01/05/26", "", 42.5, 0}, {"01/05/26", "", 42.5, 0}},
         {Incoming("20260105", "", -4250), Incoming("20260105", "", -4250)},
         "DD"},
        {"the nearer date is taken",
         {{"01/01/26", "", 0, 5}, {"01/04/26", "", 0, 5}},
         {Incoming("20260104", "", 500), Incoming("20260101", "", 500)},
         "DD"},
        {"overlapping statement",
         {{"01/05/26", "", 42.5, 0}, {"01/07/26", "", 0, 1200}},
         {Incoming("20260107", "", 120000), Incoming("20260110", "", -999), Incoming("20260105", "", -4250)},
         "DnD"},
        {"an empty register", {}, {Incoming("20260105", "", -4250)}, "n"},
    };
    for (const Case& c : cases) {
        Register reg;
        Fill(reg, c.existing);
        EXPECT_EQ(Marks(PlanImport(reg.head, c.incoming)), c.marks) << c.name;
    }
}

TEST(ImportMatching, ImportingTheSameTransactionsAgainAddsNothing) {
    Register reg;
    Fill(reg, {{"01/01/26", "", 0, 100}});
    std::vector<ImportedTransaction> statement = {Incoming("20260105", "7", -4250),
                                                  Incoming("20260105", "", -4250), Incoming("20260103", "", 99)};
    std::vector<TransRecord> added;
    for (const ImportCandidate& c : PlanImport(reg.head, statement))
        if (!c.alreadyInRegister) added.push_back(c.record);
    // Two of these share date and amount, yet both are new: transactions are compared with the
    // register, not with each other.
    ASSERT_EQ(added.size(), 3u);
    InsertWhereTheySort(reg, added);
    EXPECT_EQ(Marks(PlanImport(reg.head, statement)), "DDD");
}

TEST(ImportRecords, FieldsAreCutToTheirLengthAndNotReconciled) {
    bool descriptionCut = false, numberCut = false;
    ImportedTransaction t = Incoming("20241231", "123456", -100000, "");
    // 90 characters, two more than the field holds.
    t.description = std::string(88, 'a') + "bc";
    TransRecord r = RecordFor(t, descriptionCut, numberCut);
    EXPECT_TRUE(descriptionCut);
    EXPECT_TRUE(numberCut);
    EXPECT_EQ(std::string(r.description), std::string(88, 'a'));
    EXPECT_EQ(std::string(r.number), "1234");
    // The braces reject a narrowing conversion when compiling, so a wider field would not be cut
    // silently.
    EXPECT_EQ(int{r.numberValue}, 1234);
    EXPECT_EQ(std::string(r.dateKey), "20241231");
    EXPECT_EQ(int{r.year}, 2024);
    // 31 December of a leap year.
    EXPECT_EQ(int{r.dayOfYear}, 366);
    EXPECT_EQ(r.payment, 1000.0);
    EXPECT_EQ(r.deposit, 0.0);
    EXPECT_FALSE(IsReconciled(r));
    t.description = std::string(88, 'a');
    t.number = "12";
    t.cents = 5;
    r = RecordFor(t, descriptionCut, numberCut);
    // Both flags went in as true from the first call, so RecordFor has to clear them as well as
    // set them. A description of exactly 88 characters is not cut.
    EXPECT_FALSE(descriptionCut);
    EXPECT_FALSE(numberCut);
    EXPECT_EQ(r.deposit, 0.05);
    // As the editor fills it, so sorting and saving treat it the same.
    TransRecord typed;
    FillRecord(typed, "12/31/24", "12", std::string(88, 'a').c_str(), 0, 0.05);
    // Compares the bytes of the whole record, including those after the end of each text.
    // Leftovers there, or a field that only one of the two ways fills, would fail here.
    EXPECT_EQ(std::memcmp(&typed, &r, sizeof r), 0);
}

// A line break or tab inside a quoted CSV field or an OFX text is not
// something a register cell can hold: it becomes one space.
TEST(ImportRecords, LineBreaksAndTabsBecomeOneSpace) {
    bool descriptionCut = false, numberCut = false;
    // The pair \r\n gives one space and not two, and the control character \x7F is replaced like
    // the tab.
    ImportedTransaction t = Incoming("20240105", "1\t2", -100, "Corner\r\nShop\tDeli\x7F!");
    TransRecord r = RecordFor(t, descriptionCut, numberCut);
    EXPECT_EQ(std::string(r.description), "Corner Shop Deli !");
    EXPECT_EQ(std::string(r.number), "1 2");
    EXPECT_FALSE(descriptionCut);
    EXPECT_FALSE(numberCut);
}

TEST(ImportRecords, NewRecordsGoWhereTheySortAfterTheSameDay) {
    g_Date.SetFormat(0);
    Register reg;
    Fill(reg, {{"01/01/26", "", 0, 1}, {"01/05/26", "", 0, 2}, {"01/09/26", "", 0, 3}});
    // Given out of order on purpose: last, middle, first, middle. The two of 01/05/26 must follow
    // the existing record of that day, the 20 before the 40, as they were given.
    std::vector<TransRecord> added(4);
    FillRecord(added[0], "01/10/26", "", "last", 0, 10);
    FillRecord(added[1], "01/05/26", "", "same day", 0, 20);
    FillRecord(added[2], "12/31/25", "", "first", 0, 30);
    FillRecord(added[3], "01/05/26", "", "same day again", 0, 40);
    InsertWhereTheySort(reg, added);
    std::string order;
    for (TransNode* n = reg.head; n; n = n->next) order += FormatAmount(n->record.deposit) + " ";
    EXPECT_EQ(order, "30.00 1.00 2.00 20.00 40.00 3.00 10.00 ");
    EXPECT_EQ(reg.Count(), 7u);
    // Walks the back links: each node's successor must point back to it, and the node without a
    // successor must be the tail. An insertion that mends only the forward links would pass the
    // order check above.
    for (TransNode* n = reg.head; n; n = n->next)
        EXPECT_EQ(n->next ? n->next->prev : reg.tail, n->next ? n : reg.tail);
}

// Banks write check numbers with leading zeros (CHECKNUM 0000001001): the
// Num field keeps the digits that count, and only a number that still does
// not fit is cut.
TEST(ImportRecords, LongCheckNumbersKeepTheirSignificantDigits) {
    // Leading zeros go only when the number is too long, so 0012 stays whole, and a number of
    // nothing but zeros keeps one. In A-000012 the zeros do not lead, so it is simply cut to A-00.
    struct Case {
        const char* number;
        const char* kept;
        bool cut;
    } cases[] = {{"0000001001", "1001", false},
                 {"00000000", "0", false},
                 {"0012", "0012", false},
                 {"0000123456", "1234", true},
                 {"A-000012", "A-00", true}};
    for (const Case& c : cases) {
        bool descriptionCut = false, numberCut = false;
        TransRecord r = RecordFor(Incoming("20260105", c.number, -100), descriptionCut, numberCut);
        EXPECT_EQ(std::string(r.number), c.kept) << c.number;
        EXPECT_EQ(numberCut, c.cut) << c.number;
    }
    // The next statement's check of the same amount is another check.
    Register reg;
    std::vector<TransRecord> added;
    for (const ImportCandidate& c : PlanImport(reg.head, {Incoming("20260105", "0000001001", -4250)}))
        added.push_back(c.record);
    InsertWhereTheySort(reg, added);
    // Cut from the left, both numbers would be 0000, and check 1002, one day later and of the same
    // amount, would take the record of 1001 and give "Dn".
    EXPECT_EQ(Marks(PlanImport(reg.head, {Incoming("20260106", "0000001002", -4250),
                                          Incoming("20260105", "0000001001", -4250)})),
              "nD");
}
