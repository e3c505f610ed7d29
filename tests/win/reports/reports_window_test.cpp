// The Reports window shows the ledger and the future entries its Args give,
// not the open account's globals.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/register.h"
#include "portable/core/register_test_support.h"
#include "win/support/dialog_answerer.h"
#include "workflows/reports_window.h"

namespace {
// The figures the window shows first (Balance over time, last 12 months).
std::string FirstFigures(const Register& ledger, const std::vector<FutureEntry>& future, ReportsResult& result) {
    ReportsArgs args(ledger);
    args.accountName = "Test";
    args.today = DayNumber(2027, 1, 1);
    args.futureBetween = [&](int first, int last) {
        EXPECT_EQ(first, args.today + 1);
        EXPECT_EQ(last, args.today + 30);  // the forecast's days: the period ends today
        return future;
    };
    args.forecastDays = 30;
    std::string figures, picture;
    DialogAnswerer answerer;
    answerer.HandleNextDialog([&](HWND dialog) {
        figures = DialogAnswerer::ItemText(dialog, ReportsFiguresId);
        picture = DialogAnswerer::ItemText(dialog, ReportsPictureId);
        DialogAnswerer::Click(dialog, IDCANCEL);
    });
    result = ShowReportsWindow(args);
    EXPECT_EQ(answerer.PendingDialogHandlers(), 0u) << "the window never came up";
    EXPECT_EQ(picture, "Balance over time, 2026-02-01 to 2027-01-01");  // the chart's name for screen readers
    return figures;
}
}  // namespace

TEST(ReportsWindow, FiguresOfTheLedgerAndTheFutureEntriesGiven) {
    g_Date.SetFormat(0);
    Register first, second;
    Append(first, "12/01/26", "", "Pay check", 0.0, 1875.40);
    Append(second, "12/01/26", "", "Pay check", 0.0, 100.00);
    Append(second, "12/02/26", "", "Rent", 950.00);
    first.Recalculate();
    second.Recalculate();

    ReportsResult result;
    std::string figures = FirstFigures(first, {}, result);
    EXPECT_NE(figures.find("Today, 2027-01-01: 1,875.40\r\n"), std::string::npos) << figures;
    EXPECT_NE(figures.find("Forecast for 2027-01-31: 1,875.40\r\n"), std::string::npos) << figures;
    EXPECT_FALSE(result.printed || result.copied || result.exported);

    figures = FirstFigures(second, {{DayNumber(2027, 1, 15), -2500, "Phone"}}, result);
    EXPECT_NE(figures.find("Today, 2027-01-01: -850.00\r\n"), std::string::npos) << figures;
    EXPECT_NE(figures.find("Forecast for 2027-01-31: -875.00\r\n"), std::string::npos) << figures;
}
