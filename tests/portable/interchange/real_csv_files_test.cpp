// Real bank CSV files that another project publishes with its own expected
// readings: Tillory reads the same transactions (count, date, amount in
// cents, number and, where the reference takes the same column, the
// description).  The references: the project's converted OFX, read by the OFX
// reader, or hledger with a rules file per layout.  Where the reference is
// wrong the difference is listed, and must stay a difference.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "interchange/csv_layout.h"
#include "interchange/import_values.h"
#include "interchange/ofx_reader.h"

namespace {
// The folder comes from the build as a macro holding a string literal. The closing slash lets file
// names be appended directly.
const std::string Fixtures = std::string(TILLORY_INTERCHANGE_FIXTURES) + "/csv/";

// Binary mode keeps the CR bytes, which matter here because some of the files end their lines with
// CR alone. If the file cannot be opened, text is left as it was.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Error output is merged into output, so that a failing command can explain itself in the test's
// message. True means the command ran and exited with status 0.
bool RunShell(const std::string& command, std::string& output) {
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return false;
    char buffer[256];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // The pipe has been read to its end by now, so the command is not left blocked on a full pipe
    // while pclose waits for it.
    return pclose(pipe) == 0;
}

// Chooses both where the reference comes from and which text is compared. With NotCompared the
// description is blanked on both sides, so only date, cents and number count.
enum Described { NotCompared, AsOfxName, AsOfxMemo, AsHledger, AsBeancount };

struct Reference {
    std::vector<std::string> rows;  // date|cents|number|description
    // Empty means the rows can be used; the test stops on anything else before it compares.
    std::string problem;            // why there is none
};

// Both sides are put through this one form, so comparing strings compares transactions. For
// example, 20260105, -4250, 1001 and Shop give 20260105|-4250|1001|Shop. The date comes first, so
// sorting rows sorts them by date.
std::string Row(const std::string& date, long long cents, const std::string& number, const std::string& text) {
    return date + "|" + std::to_string(cents) + "|" + number + "|" + text;
}

// Reads the converted OFX with the reader under test elsewhere, then walks the raw text beside the
// result to fetch memos. This relies on the reader giving transactions in file order, one for each
// STMTTRN.
Reference FromOfx(const std::string& file, Described described) {
    Reference reference;
    std::string text;
    if (!ReadFile(Fixtures + file, text)) {
        reference.problem = "cannot read " + file;
        return reference;
    }
    const ImportReading reading = ReadOfx(text);
    if (!reading.ok) reference.problem = file + ": " + reading.message;
    // The OFX reader puts the memo in the description when the name is empty;
    // the memo is looked up in the text for the references that need it.
    size_t at = 0;
    for (const ImportedTransaction& t : reading.transactions) {
        std::string memo;
        at = text.find("<STMTTRN>", at);
        size_t end = text.find("</STMTTRN>", at), open = text.find("<MEMO>", at);
        // The memo has to open before this transaction closes; otherwise it belongs to a later one
        // and the memo here stays empty.
        if (open != std::string::npos && open < end)
            memo = text.substr(open + 6, text.find('<', open + 6) - open - 6);
        // The next search starts at the closing tag, which cannot match the opening one because of
        // its slash, so each turn moves on by one transaction.
        at = end;
        const std::string description = described == AsOfxName   ? t.description
                                        : described == AsOfxMemo ? Trimmed(memo)
                                                                 : "";
        reference.rows.push_back(Row(t.dateKey, t.cents, t.number, description));
    }
    return reference;
}

// Splits one line of hledger's own CSV output (every field quoted).
std::vector<std::string> HledgerFields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        // Quotes are dropped and only switch the state, so "1","a,b" gives the two fields 1 and
        // a,b.
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) fields.push_back(field), field.clear();
        else field += c;
    }
    // The last field has no comma after it to push it.
    fields.push_back(field);
    return fields;
}

// Lets hledger read the same bank file with its own rules and turns its register into rows. The
// work is done on a copy, so the fixture is not touched.
Reference FromHledger(const std::string& file) {
    Reference reference;
    std::string text, output;
    if (!ReadFile(Fixtures + file, text)) {
        reference.problem = "cannot read " + file;
        return reference;
    }
    // hledger takes no lines ended by a lone CR (old Mac files): it is given LF.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) text[i] = '\n';
    // The process id keeps test processes that run at the same time from overwriting each other's
    // copy.
    const std::string copy = testing::TempDir() + "tillory_real_" + std::to_string(getpid()) + ".csv";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before hledger opens it.
    std::ofstream(copy, std::ios::binary) << text;
    // Four characters, the length of .csv, are cut off: csv2ofx-mint.csv uses
    // hledger/csv2ofx-mint.rules.
    const std::string rules = Fixtures + "hledger/" + file.substr(0, file.size() - 4) + ".rules";
    const bool ran =
        RunShell("hledger -f " + copy + " --rules-file " + rules + " register assets:bank -O csv", output);
    // Done before the result is looked at, so a failed run leaves no copy behind either.
    std::remove(copy.c_str());
    if (!ran) {
        reference.problem = "hledger (Debian package hledger) failed: " + output;
        return reference;
    }
    std::istringstream lines(output);
    std::string line;
    std::getline(lines, line);  // "txnidx","date","code","description","account","amount","total"
    while (std::getline(lines, line)) {
        std::vector<std::string> f = HledgerFields(line);
        if (f.size() < 6) continue;
        long long cents = 0;
        bool rounded = false;
        // Takes the digits out of an ISO date: 2022-04-08 becomes 20220408, the form of dateKey.
        std::string key = f[1].substr(0, 4) + f[1].substr(5, 2) + f[1].substr(8, 2);
        if (!ReadAmountWithMark(f[5], '.', cents, rounded)) reference.problem = "hledger amount " + f[5];
        reference.rows.push_back(Row(key, cents, f[2], f[3]));
    }
    return reference;
}

// A beancount journal: 2016-03-04 * "narration", then the posting's amount.
Reference FromBeancount(const std::string& file) {
    Reference reference;
    std::string text;
    if (!ReadFile(Fixtures + file, text)) {
        reference.problem = "cannot read " + file;
        return reference;
    }
    std::istringstream lines(text);
    std::string line, date, narration;
    while (std::getline(lines, line)) {
        // The size check comes first so that the fixed positions exist. Lines with a date but no "
        // * " after it are other entries and are passed over.
        if (line.size() > 13 && line[4] == '-' && line.compare(10, 3, " * ") == 0) {
            date = line.substr(0, 4) + line.substr(5, 2) + line.substr(8, 2);
            const size_t open = line.find('"'), close = line.rfind('"');
            narration = line.substr(open + 1, close - open - 1);
        } else if (!date.empty() && line.compare(0, 2, "  ") == 0) {
            std::istringstream posting(line);
            std::string account, amount;
            // Reading by white space leaves the currency after the amount unread.
            posting >> account >> amount;
            long long cents = 0;
            bool rounded = false;
            if (!ReadAmountWithMark(amount, '.', cents, rounded)) reference.problem = "beancount amount " + amount;
            // The number is empty, so the bank file's rows must come out without a number too if
            // they are to match.
            reference.rows.push_back(Row(date, cents, "", narration));
            // Only the first posting counts; without this the balancing posting would add a second
            // row.
            date.clear();
        }
    }
    return reference;
}

struct RealFile {
    const char* file;
    const char* bank;
    const char* reference;  // the converted OFX, or "hledger"
    Described described;
    bool paymentsPositive;  // what the user chooses for a card's export
    // Rows where the reference is wrong: "tillory row => reference row".
    std::vector<std::string> differences;
};
}  // namespace

TEST(RealCsvFiles, EachGivesTheTransactionsOfItsOwnProjectsReading) {
    const RealFile files[] = {
        {"csv2ofx-ingesp.csv",
         "ING Spain (day first)",
         "csv2ofx-ingesp.expected.ofx",
         NotCompared,
         false,
         // csv2ofx reads each date by itself: 08/04/2022 of a day-first file as August 4.
         {"20220408|269||  =>  20220804|269||"}},
        {"csv2ofx-schwab-checking.csv",
         "Schwab checking",
         "csv2ofx-schwab-checking.expected.ofx",
         AsOfxName,
         false,
         {}},
        {"csv2ofx-outbank.csv", "Outbank (decimal commas)", "csv2ofx-outbank.expected.ofx", AsOfxName, false, {}},
        {"csv2ofx-payoneer.csv", "Payoneer", "csv2ofx-payoneer.expected.ofx", AsOfxMemo, false, {}},
        {"csv2ofx-n26-fr.csv", "N26", "csv2ofx-n26.expected.ofx", NotCompared, false, {}},
        {"csv2ofx-pcmastercard.csv",
         "PC Mastercard (positive charges)",
         "csv2ofx-pcmastercard.expected.ofx",
         NotCompared,
         true,
         {}},
        {"csv2ofx-mint.csv", "Mint (type column, CR lines)", "hledger", AsHledger, false, {}},
        {"csv2ofx-mint_headerless.csv", "Mint without headings", "hledger", AsHledger, false, {}},
        {"csv2ofx-capitalone.csv", "Capital One card", "hledger", AsHledger, false, {}},
        {"beangulp-csvbank.csv",
         "Chase checking layout (Details, Check or Slip #)",
         "beangulp-csvbank.expected.beancount",
         AsBeancount,
         false,
         {}},
    };
    std::ostringstream table;
    table << "file | bank or generator | Tillory | reference | verdict\n";
    for (const RealFile& f : files) {
        SCOPED_TRACE(f.file);
        std::string text;
        ASSERT_TRUE(ReadFile(Fixtures + f.file, text)) << Fixtures + f.file;
        // For hledger the bank file itself is passed, because the reference is made from it; the
        // other two read a file that was converted beforehand.
        const Reference reference = f.described == AsHledger     ? FromHledger(f.file)
                                    : f.described == AsBeancount ? FromBeancount(f.reference)
                                                                 : FromOfx(f.reference, f.described);
        ASSERT_TRUE(reference.problem.empty()) << reference.problem;
        CsvFile csv = OpenCsvText(text);
        ASSERT_TRUE(csv.ok) << csv.message;
        CsvChoices choices;
        choices.paymentsPositive = f.paymentsPositive;
        const ImportReading reading = ReadCsvRows(csv.rows, csv.layout, choices);
        std::vector<std::string> mine, differences;
        for (const ImportedTransaction& t : reading.transactions)
            mine.push_back(Row(t.dateKey, t.cents, t.number, f.described == NotCompared ? "" : t.description));
        std::vector<std::string> theirs = reference.rows;
        // A journal lists by date; the bank's file the newest first.
        if (f.described == AsBeancount) {
            // Both sides are sorted on the whole row, so transactions of the same day also line
            // up.
            std::stable_sort(mine.begin(), mine.end());
            std::stable_sort(theirs.begin(), theirs.end());
        }
        // Stops at the shorter list; a missing or extra row is caught by the size comparison
        // instead.
        for (size_t i = 0; i < mine.size() && i < theirs.size(); ++i)
            if (mine[i] != theirs[i]) differences.push_back(mine[i] + "  =>  " + theirs[i]);
        const bool same = reading.ok && mine.size() == reference.rows.size() && differences == f.differences;
        table << f.file << " | " << f.bank << " | " << (reading.ok ? std::to_string(mine.size()) : "refused")
              << " | " << reference.rows.size() << " | "
              << (!same                   ? "DIFFERS"
                  : f.differences.empty() ? "same"
                                          : "same but the reference's known fault")
              << "\n";
        EXPECT_TRUE(reading.ok) << reading.message;
        EXPECT_EQ(mine.size(), reference.rows.size());
        // This works both ways: a new difference fails, and so does a listed one that has
        // disappeared.
        EXPECT_EQ(differences, f.differences);
    }
    std::cout << table.str();
}
#endif
