// The CSV text of File > Export Account Data.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/dates.h"
#include "core/register.h"
#include "storage/account_csv.h"

namespace {
// The record is zeroed first because strncpy adds no terminator when the text fills its limit: an
// 8-character key ends only through the zero already behind it.
TransRecord Record(const char* key, const char* num, const char* description, double payment,
                   double deposit, bool reconciled = false) {
    TransRecord r = {};
    if (reconciled) std::memcpy(r.reconciled, "R", 2);
    std::strncpy(r.dateKey, key, 8);
    std::strncpy(r.number, num, 4);
    std::strncpy(r.description, description, 88);
    r.payment = payment;
    r.deposit = deposit;
    return r;
}

// A linked list of the records, in order.
std::vector<TransNode> Chain(const std::vector<TransRecord>& records) {
    // The vector gets its full size before any address is taken, since growing it later would move
    // the nodes and break the links.
    std::vector<TransNode> nodes(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        nodes[i].record = records[i];
        nodes[i].prev = i ? &nodes[i - 1] : nullptr;
        nodes[i].next = i + 1 < records.size() ? &nodes[i + 1] : nullptr;
    }
    // Returning the vector hands over its storage, so the links between nodes stay valid for the
    // caller.
    return nodes;
}
}  // namespace

TEST(ExportAccount, OneLinePerTransactionWithARunningBalanceAndQuotedTexts) {
    g_Date.SetFormat(0);
    auto nodes = Chain({
        Record("20260115", "", "OPENING BALANCE", 0, 1250, true),
        Record("20260120", "1001", "Rent, January", 800.5, 0),
        Record("", "", "", 0, 0),  // an unfinished blank row is left out
        Record("20260201", "", "Pay \"bonus\"", 0, 0.25),
    });
    // The balance carries on past the omitted blank row: 1250.00 - 800.50 = 449.50, then + 0.25 =
    // 449.75.
    EXPECT_EQ(AccountCsv(&nodes[0]),
              "R,Date,Num,Description,Payment,Deposit,Balance\r\n"
              "R,01/15/26,,OPENING BALANCE,,1250.00,1250.00\r\n"
              ",01/20/26,1001,\"Rent, January\",800.50,,449.50\r\n"
              ",02/01/26,,\"Pay \"\"bonus\"\"\",,0.25,449.75\r\n");
}

TEST(ExportAccount, DatesFollowTheFormatInForceAndAnEmptyAccountHasOnlyTheHeading) {
    auto nodes = Chain({Record("20261231", "7", "Gift", 0, 10)});
    g_Date.SetFormat(2);
    EXPECT_EQ(AccountCsv(&nodes[0]),
              "R,Date,Num,Description,Payment,Deposit,Balance\r\n,26/12/31,7,Gift,,10.00,10.00\r\n");
    // The date format is global, so it is set back for tests that run later in the same process.
    g_Date.SetFormat(0);
    EXPECT_EQ(AccountCsv(nullptr), "R,Date,Num,Description,Payment,Deposit,Balance\r\n");
}
