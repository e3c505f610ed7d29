// Exported CSV and QIF: their texts, what real readers make of them, and the
// way back in through the import readers.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "../core/register_test_support.h"
#include "core/print_rows.h"
#include "interchange/csv_layout.h"
#include "interchange/export_writer.h"
#include "interchange/import_file.h"
#include "interchange/import_plan.h"
#include "interchange/import_values.h"
#include "interchange/qif_reader.h"

namespace {
// Checks the CSV and QIF text written from a register in three ways: against literal expected
// bytes, by reading it back through the import readers, and by letting hledger total it. Several
// tests start from the register built here, whose rows bring in a comma, quotes, a byte above
// ASCII, a row without amounts and a blank one. The round trip plans a reading against an empty
// register, inserts the records and compares both registers as flat text. The date format is a
// global, so it is set before the rows are filled.
void Fill(Register& reg) {
    g_Date.SetFormat(0);
    FillRecord(reg.AppendBlank()->record, "01/15/26", "", "OPENING BALANCE", 0, 1250, true);
    FillRecord(reg.AppendBlank()->record, "01/20/26", "1001", "Rent, January", 800.5, 0);
    FillRecord(reg.AppendBlank()->record, "01/20/26", "", "", 0, 0);  // a dated row with no amount
    FillRecord(reg.AppendBlank()->record, "", "", "", 0, 0);          // an unfinished blank row is left out
    FillRecord(reg.AppendBlank()->record, "02/01/26", "", "Pay \"bonus\"", 0, 0.25);
    FillRecord(reg.AppendBlank()->record, "12/31/26", "7", "Caf\xE9 at year's end", 19.99, 0);
}

// Both ends belong to the range, as the one-day range 20261231 to 20261231 further down shows. The
// bounds are yyyymmdd keys, whatever format the account shows its dates in.
PrintRange Range(const char* from, const char* to) {
    PrintRange range;
    range.all = false;
    range.fromKey = from;
    range.toKey = to;
    return range;
}

// Flattens a register to one line per record, so that two registers compare as strings. The
// reconciled mark is not in the line, because imported records come in unreconciled and would
// differ there.
std::string Records(const TransNode* head) {
    std::string out;
    for (const TransNode* n = head; n; n = n->next) {
        const TransRecord& r = n->record;
        // The exports drop the wholly blank row, so it has to be skipped here too, or the expected
        // text would have one line too many. The dated row without amounts stays, because its date
        // key is set.
        if (!r.dateKey[0] && !r.description[0] && r.payment == 0 && r.deposit == 0) continue;
        out += std::string(r.dateKey) + "|" + r.number + "|" + r.description + "|" + FormatAmount(r.payment) +
               "|" + FormatAmount(r.deposit) + "\n";
    }
    return out;
}

// Imports the reading into an empty register, as File > Import would.
std::string Imported(const ImportReading& reading) {
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which does not compile
    // in a function that returns a string.
    EXPECT_TRUE(reading.ok) << reading.message;
    Register empty;
    std::vector<TransRecord> records;
    for (const ImportCandidate& c : PlanImport(empty.head, reading.transactions)) {
        EXPECT_FALSE(c.alreadyInRegister);
        records.push_back(c.record);
    }
    // Records of one day keep the order they are given in; the two rows of 01/20/26 need that to
    // come out as they went in.
    InsertWhereTheySort(empty, records);
    return Records(empty.head);
}
}  // namespace

TEST(ExportWriter, CsvHasIsoDatesPlainAmountsAndTheRunningBalance) {
    Register reg;
    Fill(reg);
    // The balance runs 1250.00 - 800.50 = 449.50, stays there over the row without amounts, then +
    // 0.25 = 449.75 and - 19.99 = 429.76. A zero amount is an empty field, not 0.00.
    EXPECT_EQ(AccountCsvText(reg.head, PrintRange()),
              "\xEF\xBB\xBFR,Date,Num,Description,Payment,Deposit,Balance\r\n"
              "R,2026-01-15,,OPENING BALANCE,,1250.00,1250.00\r\n"
              ",2026-01-20,1001,\"Rent, January\",800.50,,449.50\r\n"
              ",2026-01-20,,,,,449.50\r\n"
              ",2026-02-01,,\"Pay \"\"bonus\"\"\",,0.25,449.75\r\n"
              ",2026-12-31,7,Caf\xC3\xA9 at year's end,19.99,,429.76\r\n");
    // A range keeps the balance of the whole account up to each row.
    EXPECT_EQ(AccountCsvText(reg.head, Range("20260120", "20260201")),
              "\xEF\xBB\xBFR,Date,Num,Description,Payment,Deposit,Balance\r\n"
              ",2026-01-20,1001,\"Rent, January\",800.50,,449.50\r\n"
              ",2026-01-20,,,,,449.50\r\n"
              ",2026-02-01,,\"Pay \"\"bonus\"\"\",,0.25,449.75\r\n");
    EXPECT_EQ(AccountCsvText(nullptr, PrintRange()),
              "\xEF\xBB\xBFR,Date,Num,Description,Payment,Deposit,Balance\r\n");
}

TEST(ExportWriter, QifHasFourDigitYearsSignedAmountsAndTheReconciledMark) {
    Register reg;
    Fill(reg);
    // A payment goes out negative. An empty number gives no N line, while an empty description
    // still gives a bare P and a zero amount T0.00. The last argument picks the order of the date:
    // 0 month first, 1 day first.
    EXPECT_EQ(AccountQifText(reg.head, Range("20260101", "20260131"), 0),
              "!Type:Bank\r\n"
              "D01/15/2026\r\nT1250.00\r\nPOPENING BALANCE\r\nCX\r\n^\r\n"
              "D01/20/2026\r\nT-800.50\r\nN1001\r\nPRent, January\r\n^\r\n"
              "D01/20/2026\r\nT0.00\r\nP\r\n^\r\n");
    EXPECT_EQ(AccountQifText(reg.head, Range("20261231", "20261231"), 1),
              "!Type:Bank\r\nD31/12/2026\r\nT-19.99\r\nN7\r\nPCaf\xE9 at year's end\r\n^\r\n");
}

// Amounts stored between cents are exported, printed and added up as the
// cents the grid shows, as the register counts them.
TEST(ExportWriter, StoredAmountsBetweenCentsGoOutAsShown) {
    Register reg;
    g_Date.SetFormat(0);
    FillRecord(reg.AppendBlank()->record, "12/01/26", "", "OPENING BALANCE", 0, 100, true);
    // Each amount is rounded before it is added up: 100.00 - 45.11 - 10.13 = 44.76. Summing the
    // stored values first would give 100 - 55.23 = 44.77, a cent away from what the rows show.
    FillRecord(reg.AppendBlank()->record, "12/03/26", "101", "Grocer", 45.105, 0);
    FillRecord(reg.AppendBlank()->record, "12/05/26", "102", "Hardware", 10.125, 0);
    EXPECT_EQ(AccountCsvText(reg.head, PrintRange()),
              "\xEF\xBB\xBFR,Date,Num,Description,Payment,Deposit,Balance\r\n"
              "R,2026-12-01,,OPENING BALANCE,,100.00,100.00\r\n"
              ",2026-12-03,101,Grocer,45.11,,54.89\r\n"
              ",2026-12-05,102,Hardware,10.13,,44.76\r\n");
    EXPECT_EQ(AccountQifText(reg.head, Range("20261205", "20261205"), 0),
              "!Type:Bank\r\nD12/05/2026\r\nT-10.13\r\nN102\r\nPHardware\r\n^\r\n");
    std::vector<PrintRow> rows = CollectPrintRows(reg.head, PrintRange());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].payment, "10.13");
    EXPECT_EQ(rows[2].balance, "44.76");
    // Recalculate has to run before endingBalance is read; it must agree with the balance the
    // print rows worked out for themselves.
    EXPECT_EQ(reg.Recalculate(), BalanceOk);
    EXPECT_EQ(FormatAmount(reg.endingBalance), rows[2].balance);
}

TEST(ExportWriter, CsvAndQifComeBackAsTheSameTransactions) {
    Register reg;
    Fill(reg);
    const std::string expected = Records(reg.head);
    std::vector<CsvRow> rows;
    std::string message;
    // The CSV is UTF-8, so it goes back to the register's code page before it is split; otherwise
    // the accented letter would return as two bytes. The ASSERT also guards rows[0] below.
    ASSERT_TRUE(SplitCsv(TextInCodePage(AccountCsvText(reg.head, PrintRange())), rows, message)) << message;
    EXPECT_EQ(Imported(ReadCsvRows(rows, RecognizeCsvLayout(rows[0].fields), 0)), expected);
    for (int format = 0; format < 4; ++format)
        EXPECT_EQ(Imported(ReadQif(AccountQifText(reg.head, PrintRange(), format), format)), expected) << format;
}

#ifndef _WIN32
namespace {
// Runs a shell command; its output, and false when it did not exit with 0.
bool RunShell(const std::string& command, std::string& output) {
    // The redirection is added at the end, so a command with its own ">file" sends its error
    // output into that file too, and nothing reaches the pipe.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return false;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    return pclose(pipe) == 0;
}
}  // namespace

// hledger, a real CSV reader, comes to the register's ending balance; its
// balance assertions (checked when its own journal is read back) hold the
// Balance column of every row to the running total.
TEST(ExportWriter, HledgerReadsTheCsvToTheEndingBalance) {
    Register reg;
    Fill(reg);
    reg.currentView = false;
    reg.Recalculate();
    // The process id keeps test runs going on at the same time from writing over each other's
    // files.
    const std::string base = testing::TempDir() + "tillory_export_" + std::to_string(getpid());
    std::ofstream(base + ".csv", std::ios::binary) << AccountCsvText(reg.head, PrintRange());
    // The field names follow the CSV columns by position, so a column added to or moved in the
    // export has to change here as well. Naming the last one balance is what makes hledger write
    // an assertion for each row.
    std::ofstream(base + ".rules", std::ios::binary)
        << "skip 1\nfields r, date, code, description, amount-out, amount-in, balance\n"
           "date-format %Y-%m-%d\naccount1 assets:checking\naccount2 expenses:unknown\n";
    const std::string read = "hledger -f " + base + ".csv --rules-file " + base + ".rules";
    std::string balance, checked, journal;
    bool balanced = RunShell(read + " bal assets:checking -N", balance);
    bool printed = RunShell(read + " print >" + base + ".journal", journal);
    bool asserted = printed && RunShell("hledger -f " + base + ".journal check assertions", checked);
    std::ifstream written(base + ".journal", std::ios::binary);
    // What RunShell caught is empty, since both output streams went to the journal file. Its
    // content replaces it, so a failure below prints hledger's message.
    journal.assign(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>());
    // Removed before the first ASSERT, which would leave the test and the files behind.
    for (const char* extension : {".csv", ".rules", ".journal"}) std::remove((base + extension).c_str());
    ASSERT_TRUE(balanced) << "hledger (Debian package hledger) failed: " << balance;
    EXPECT_EQ(Trimmed(balance), FormatAmount(reg.endingBalance) + "  assets:checking");
    EXPECT_EQ(FormatAmount(reg.endingBalance), "429.76");
    EXPECT_TRUE(printed) << journal;
    EXPECT_TRUE(asserted) << checked;
    EXPECT_NE(journal.find("Caf\xC3\xA9"), std::string::npos);
}
#endif

// A text a spreadsheet would run as a formula is written as text; Tillory's
// own import gives the text back, and amounts stay numbers.
TEST(ExportWriter, TextsThatLookLikeFormulasAreWrittenAsTextAndComeBack) {
    Register reg;
    g_Date.SetFormat(0);
    // "'=kept apostrophe" gets a second apostrophe on the way out, so that taking one off on the
    // way in gives the original. "'plain" and "a=b" go out unchanged, and the reader must leave
    // their text alone.
    const char* const texts[] = {
        "=HYPERLINK(\"http://x\",\"y\")", "+1", "-2+3", "@SUM(A1)", "\tTab", "'=kept apostrophe", "'plain", "a=b"};
    for (const char* text : texts) FillRecord(reg.AppendBlank()->record, "01/20/26", "-1", text, 5, 0);
    const std::string csv = AccountCsvText(reg.head, PrintRange());
    EXPECT_NE(csv.find(",\"'-1\",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",5.00,,-5.00\r\n"), std::string::npos)
        << csv;
    for (const char* written : {",\"'+1\",", ",\"'-2+3\",", ",\"'@SUM(A1)\",", ",\"'\tTab\",",
                                ",\"''=kept apostrophe\",", ",'plain,", ",a=b,"})
        EXPECT_NE(csv.find(written), std::string::npos) << written;
    // Eight payments of 5.00 from a balance of nothing.
    EXPECT_NE(csv.find(",-40.00\r\n"), std::string::npos) << "the balance is a plain negative number";
    std::vector<CsvRow> rows;
    std::string message;
    ASSERT_TRUE(SplitCsv(TextInCodePage(csv), rows, message)) << message;
    const ImportReading reading = ReadCsvRows(rows, RecognizeCsvLayout(rows[0].fields), 0);
    ASSERT_EQ(reading.transactions.size(), std::size(texts)) << reading.message;
    for (size_t i = 0; i < std::size(texts); ++i) {
        // Compared in the reading, before records are made from it: RecordFor would turn the tab
        // into a space.
        EXPECT_EQ(reading.transactions[i].description, texts[i]);
        EXPECT_EQ(reading.transactions[i].number, "-1");
        EXPECT_EQ(reading.transactions[i].cents, -500);
    }
}
