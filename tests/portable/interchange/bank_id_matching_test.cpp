// Transactions with a bank id (OFX FITID) across downloads: a known id is
// already in the register, a different id is never one imported before, and
// the ones typed by hand are still found by their values.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "../core/register_test_support.h"
#include "interchange/import_plan.h"
#include "interchange/ofx_reader.h"

namespace {
ImportedTransaction Download(const char* id, const char* key, long long cents, const char* description,
                             const char* number = "") {
    ImportedTransaction t;
    t.bankId = id;
    t.dateKey = key;
    t.cents = cents;
    t.description = description;
    t.number = number;
    return t;
}

// One import as the command makes it: the new ones taken, the rest left.
std::string Import(Register& reg, ImportMemory& memory, const std::vector<ImportedTransaction>& incoming) {
    std::vector<ImportCandidate> candidates = PlanImport(reg.head, incoming, memory.imported);
    std::vector<bool> chosen;
    std::vector<TransRecord> records;
    std::string marks;
    for (const ImportCandidate& c : candidates) {
        chosen.push_back(!c.alreadyInRegister);
        if (!c.alreadyInRegister) records.push_back(c.record);
        marks += c.alreadyInRegister ? 'D' : 'n';
    }
    InsertWhereTheySort(reg, records);
    RememberImport(memory, candidates, chosen, nullptr);
    return marks;
}

void Type(Register& reg, const char* date, const char* description, double payment, double deposit = 0,
          const char* number = "") {
    FillRecord(reg.AppendBlank()->record, date, number, description, payment, deposit);
}
}  // namespace

TEST(BankIdMatching, DownloadsFollowEachOtherWithoutDroppingOrDoubling) {
    g_Date.SetFormat(0);
    struct Case {
        const char* name;
        std::vector<ImportedTransaction> first, second;
        const char* secondMarks;
    } cases[] = {
        {"not overlapping: the same amount two days on is another transaction",
         {Download("A1", "20260105", -4250, "ALDI STORE")},
         {Download("B7", "20260107", -4250, "SHELL OIL")},
         "n"},
        {"overlapping",
         {Download("A1", "20260105", -4250, "ALDI STORE"), Download("A2", "20260106", 10000, "PAYROLL")},
         {Download("A2", "20260106", 10000, "PAYROLL"), Download("B7", "20260106", -4250, "SHELL OIL"),
          Download("A1", "20260105", -4250, "ALDI STORE")},
         "DnD"},
        {"a bank that repeats an id within a file",
         {Download("X", "20260105", -500, "FEE"), Download("X", "20260105", -500, "FEE")},
         {Download("X", "20260105", -500, "FEE"), Download("X", "20260105", -500, "FEE"),
          Download("X", "20260105", -500, "FEE")},
         "DDn"},
        {"a known id whose date the bank moved",
         {Download("A1", "20260105", -4250, "ALDI STORE")},
         {Download("A1", "20260112", -4250, "ALDI STORE")},
         "D"},
        {"another check of the same amount",
         {Download("C1", "20260105", -4250, "CHECK", "1001")},
         {Download("C2", "20260106", -4250, "CHECK", "1002")},
         "n"},
    };
    for (const Case& c : cases) {
        Register reg;
        ImportMemory memory;
        EXPECT_EQ(Import(reg, memory, c.first), std::string(c.first.size(), 'n')) << c.name;
        EXPECT_EQ(Import(reg, memory, c.second), c.secondMarks) << c.name;
        EXPECT_EQ(Import(reg, memory, c.second), std::string(c.second.size(), 'D')) << c.name << ", again";
    }
}

TEST(BankIdMatching, TransactionsTypedByHandAreFoundByTheirValues) {
    g_Date.SetFormat(0);
    {
        // The typed one is found, and then belongs to that id: the next
        // download's other transaction of the amount is new.
        Register reg;
        ImportMemory memory;
        Type(reg, "01/06/26", "Shell gas", 42.5);
        EXPECT_EQ(Import(reg, memory, {Download("B7", "20260107", -4250, "SHELL OIL")}), "D");
        EXPECT_EQ(Import(reg, memory, {Download("B8", "20260108", -4250, "SHELL OIL")}), "n");
        EXPECT_EQ(Import(reg, memory,
                         {Download("B7", "20260107", -4250, "SHELL OIL"),
                          Download("B8", "20260108", -4250, "SHELL OIL")}),
                  "DD");
        EXPECT_EQ(reg.Count(), 2u);
    }
    {
        // A similar description wins over a nearer date, so each finds its own.
        Register reg;
        ImportMemory memory;
        Type(reg, "01/05/26", "Groceries at Aldi", 20);
        Type(reg, "01/07/26", "Shell", 20);
        EXPECT_EQ(Import(reg, memory,
                         {Download("B1", "20260105", -2000, "SHELL OIL 123"),
                          Download("B2", "20260102", -2000, "ALDI STORE")}),
                  "DD");
    }
    {
        // Among equally similar ones the nearest date.
        Register reg;
        ImportMemory memory;
        Type(reg, "01/03/26", "Shell", 20);
        Type(reg, "01/05/26", "Shell", 20);
        std::vector<ImportCandidate> plan =
            PlanImport(reg.head, {Download("B1", "20260106", -2000, "SHELL OIL")}, memory.imported);
        ASSERT_TRUE(plan[0].alreadyInRegister);
        EXPECT_EQ(plan[0].matchedDateKey, "20260105");
    }
}

// Undo of an import (or a delete) takes its records out while their ids
// stay remembered: such a transaction is offered again, never taken as
// already there.
TEST(BankIdMatching, AKnownIdWhoseRecordIsGoneIsOfferedAgain) {
    g_Date.SetFormat(0);
    Register reg;
    ImportMemory memory;
    const std::vector<ImportedTransaction> download = {Download("A1", "20260105", -4250, "ALDI STORE"),
                                                       Download("A2", "20260106", -100, "FEE")};
    ASSERT_EQ(Import(reg, memory, download), "nn");
    TransNode* aldi = reg.head;
    ASSERT_STREQ(aldi->record.description, "ALDI STORE");
    reg.Unlink(aldi);
    EXPECT_EQ(Import(reg, memory, download), "nD");
    EXPECT_EQ(Import(reg, memory, download), "DD");
    EXPECT_EQ(reg.Count(), 2u);
    // The id is kept once, with the record it has now, wherever the bank dates it next.
    EXPECT_EQ(memory.imported.size(), 2u);
    reg.Unlink(reg.head->next);  // the fee
    std::vector<ImportedTransaction> moved = download;
    moved[1].dateKey = "20260108";
    EXPECT_EQ(Import(reg, memory, moved), "Dn");
    moved[1].dateKey = "20260109";
    EXPECT_EQ(Import(reg, memory, moved), "DD");
    EXPECT_EQ(memory.imported.size(), 2u);
}

#ifndef _WIN32
// Real statements downloaded in two parts that overlap, or that meet, then
// whole, then again: every transaction is in the register once.
TEST(BankIdMatching, RepeatedDownloadsOfRealFilesDropNothingAndDoubleNothing) {
    g_Date.SetFormat(0);
    const char* const files[] = {
        "ofxparse-bank_medium.ofx", "ofxparse-checking.ofx",        "ofxtools-stmtrs.ofx",
        "beangulp-ofxdownload.ofx", "beangulp-2013-12-03.bofa.ofx", "beancount-import-checking2.ofx",
        "csv2ofx-ingesp.ofx",       "ofxtools-br_nubank_cc.ofx",    "csv2ofx-n26.ofx"};
    for (const char* name : files) {
        std::ifstream in(std::string(TILLORY_INTERCHANGE_FIXTURES) + "/" + name, std::ios::binary);
        ASSERT_TRUE(in) << name;
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ImportReading reading = ReadOfx(text);
        ASSERT_TRUE(reading.ok) << name << ": " << reading.message;
        const std::vector<ImportedTransaction>& all = reading.transactions;
        ASSERT_GE(all.size(), 2u) << name;
        const size_t half = all.size() / 2;
        Register reg;
        ImportMemory memory;
        Import(reg, memory, std::vector<ImportedTransaction>(all.begin(), all.begin() + half));
        const std::string marks = Import(reg, memory, all);
        EXPECT_EQ(marks, std::string(half, 'D') + std::string(all.size() - half, 'n')) << name;
        EXPECT_EQ(Import(reg, memory, all), std::string(all.size(), 'D')) << name;
        EXPECT_EQ(reg.Count(), all.size()) << name;
        // Adjacent downloads: the first half, then the second, then the whole.
        Register next;
        ImportMemory kept;
        const std::vector<ImportedTransaction> first(all.begin(), all.begin() + half),
            second(all.begin() + half, all.end());
        EXPECT_EQ(Import(next, kept, first), std::string(first.size(), 'n')) << name;
        EXPECT_EQ(Import(next, kept, second), std::string(second.size(), 'n')) << name;
        EXPECT_EQ(Import(next, kept, all), std::string(all.size(), 'D')) << name;
        EXPECT_EQ(next.Count(), all.size()) << name;
    }
}
#endif
