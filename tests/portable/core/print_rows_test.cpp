// The printed rows of a range and the rows that fit a page.
#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/print_rows.h"
#include "portable/core/print_test_account.h"

TEST(PrintRows, AllOrARangeWithTheRunningBalanceOfTheWholeAccount) {
    // The dates below are expected as month/day/year, and another test in the same program may
    // have changed the global format.
    g_Date.SetFormat(0);
    auto nodes = PrintTestAccount();
    PrintRange all;
    auto rows = CollectPrintRows(&nodes[0], all);
    // The account has five nodes, but the unfinished blank row at its end is not printed.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].reconciled, "R");
    EXPECT_EQ(rows[0].deposit, "100.00");
    EXPECT_EQ(rows[2].deposit, "1,000.00");
    EXPECT_EQ(rows[3].balance, "580.00");

    PrintRange range;
    range.all = false;
    range.fromKey = "20260105";
    range.toKey = "20260120";
    rows = CollectPrintRows(&nodes[0], range);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].date, "01/05/26");
    EXPECT_EQ(rows[0].payment, "20.00");
    EXPECT_EQ(rows[0].balance, "80.00");  // counts the opening balance before the range
    // 100 - 20 + 1000: the balance runs on from the opening balance, which is not among the
    // printed rows.
    EXPECT_EQ(rows[1].balance, "1,080.00");
}

TEST(PrintRows, RowsPerPageLeaveRoomForTheTitleAndHeadings) {
    // 1000 / 10 gives 100 lines, of which 3 are kept free. With a height of 25 only 2 lines fit,
    // and the result stops at 0 instead of going negative; a row height of 0 also gives 0.
    EXPECT_EQ(RowsPerPage(1000, 10), 97);
    EXPECT_EQ(RowsPerPage(25, 10), 0);
    EXPECT_EQ(RowsPerPage(100, 0), 0);
}
