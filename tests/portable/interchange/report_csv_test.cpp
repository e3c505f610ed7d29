// The report tables as CSV, read back with the import's own reader.
#include <gtest/gtest.h>

#include "interchange/csv_text.h"
#include "interchange/report_csv.h"

namespace {
// Drops the three mark bytes before SplitCsv, so the first heading compares without them. The
// EXPECTs let the test go on after a failure, but substr(3) throws if the text is shorter than
// three bytes.
std::vector<CsvRow> ReadBack(const std::string& csv) {
    EXPECT_EQ(csv.compare(0, 3, "\xEF\xBB\xBF"), 0) << "no byte-order mark";
    EXPECT_NE(csv.find("\r\n"), std::string::npos);
    std::vector<CsvRow> rows;
    std::string message;
    EXPECT_TRUE(SplitCsv(csv.substr(3), rows, message)) << message;
    return rows;
}
}  // namespace

TEST(ReportCsv, EachTableWithItsHeadingAndPlainAmounts) {
    const int day = DayNumber(2026, 12, 31);
    // Amounts go in as whole cents: -12345 must come out as "-123.45". The second day crosses into
    // a new year.
    auto balance = ReadBack(BalanceCsvText({{day, -12345, false}, {day + 1, 100, true}}));
    ASSERT_EQ(balance.size(), 3u);
    EXPECT_EQ(balance[0].fields, (std::vector<std::string>{"Date", "Balance", "Forecast"}));
    EXPECT_EQ(balance[1].fields, (std::vector<std::string>{"2026-12-31", "-123.45", ""}));
    EXPECT_EQ(balance[2].fields, (std::vector<std::string>{"2027-01-01", "1.00", "yes"}));

    Spending spending;
    // Share is in tenths of a percent, so 625 reads "62.5%". The single byte E9 must come out as
    // the UTF-8 pair C3 A9, and the comma must not split the cell.
    spending.groups = {
        {"Caf\xE9, downtown", 123456, 3, 625, false}, {"=SUM(A1)", 5, 1, 0, false}, {"Other", 100, 2, 375, true}};
    auto groups = ReadBack(SpendingCsvText(spending));
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].fields, (std::vector<std::string>{"Description", "Payments", "Amount", "Share"}));
    EXPECT_EQ(groups[1].fields, (std::vector<std::string>{"Caf\xC3\xA9, downtown", "3", "1234.56", "62.5%"}));
    EXPECT_EQ(CsvTextFromField(groups[2].fields[0]), "=SUM(A1)");
    EXPECT_NE(groups[2].fields[0], "=SUM(A1)");  // never run as a formula
    EXPECT_EQ(groups[3].fields[0], "Other");

    // Net is In less Out: 500000 - 2000 cents gives "4980.00", and 0 - 300 gives "-3.00".
    auto months = ReadBack(MonthsCsvText({{2026, 12, 500000, 2000}, {2027, 1, 0, 300}}));
    ASSERT_EQ(months.size(), 3u);
    EXPECT_EQ(months[0].fields, (std::vector<std::string>{"Month", "In", "Out", "Net"}));
    EXPECT_EQ(months[1].fields, (std::vector<std::string>{"2026-12", "5000.00", "20.00", "4980.00"}));
    EXPECT_EQ(months[2].fields, (std::vector<std::string>{"2027-01", "0.00", "3.00", "-3.00"}));
}
