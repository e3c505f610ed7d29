// File > Print: the rows of a range, the page layout and the range dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/dates.h"
#include "core/register.h"
#include "main_window_fixture.h"
#include "portable/core/print_test_account.h"
#include "workflows/print_register.h"
#include "win/support/dialog_answerer.h"

TEST(PrintRows, APageDrawsItsTitleHeadingsAndOnlyItsRows) {
    auto nodes = PrintTestAccount();
    auto rows = CollectPrintRows(&nodes[0], PrintRange());
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    // The height of -200 makes the bitmap top-down, and 32 bits a pixel keep full colour, so the
    // white test in inkInLine is exact.
    info.bmiHeader = {sizeof info.bmiHeader, 800, -200, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, 800, 200};
    // inkInLine counts every pixel that is not pure white as ink, so the background has to be
    // white before the page is drawn.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, RegisterFont);
    RECT area = {10, 10, 790, 190};
    DrawPrintPage(dc, area, 16, "Tillory - [Test]", 1, rows, 1, 2);  // rows 1 and 2 only
    auto inkInLine = [&](int line) {
        for (int y = 10 + 16 * line; y < 10 + 16 * (line + 1); ++y)
            for (int x = 10; x < 790; ++x)
                if (GetPixel(dc, x, y) != RGB(255, 255, 255)) return true;
        return false;
    };
    EXPECT_TRUE(inkInLine(0));   // title
    EXPECT_TRUE(inkInLine(1));   // headings
    EXPECT_FALSE(inkInLine(2));  // blank
    EXPECT_TRUE(inkInLine(3));
    EXPECT_TRUE(inkInLine(4));
    EXPECT_FALSE(inkInLine(5));  // nothing past the page's rows
    // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(MainWindowTest, PrintRangeDialogReadsTheTwoDatesInOrderAndRefusesABadOne) {
    ASSERT_NE(Create(), nullptr);
    g_Date.SetFormat(0);
    DialogAnswerer answerer;
    answerer.HandleNextDialog([](HWND dialog) {
        DialogAnswerer::Click(dialog, 1001);  // the Range button, as a click reports it
        // The later date goes into the first field, so fromKey can be 20260105 only if the dialog
        // puts the two in order.
        SetDlgItemTextA(dialog, 2100, "01/20/26");
        SetDlgItemTextA(dialog, 2101, "01/05/26");
        DialogAnswerer::Click(dialog, 1);
    });
    PrintRange range;
    ASSERT_TRUE(AskPrintRange(range));
    EXPECT_FALSE(range.all);
    EXPECT_EQ(range.fromKey, "20260105");
    EXPECT_EQ(range.toKey, "20260120");

    // A date that cannot be read: its message, and the dialog stays until cancelled.
    answerer.HandleNextDialog([](HWND dialog) {
        CheckRadioButton(dialog, 1000, 1001, 1001);
        SetDlgItemTextA(dialog, 2100, "13/45/26");
        SetDlgItemTextA(dialog, 2101, "01/05/26");
        DialogAnswerer::Click(dialog, 1);
        // The refused OK leaves the dialog open. This Cancel ends it and makes AskPrintRange
        // return false.
        DialogAnswerer::Click(dialog, 2);
    });
    PrintRange refused;
    EXPECT_FALSE(AskPrintRange(refused));
    EXPECT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);

    answerer.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, 1); });
    PrintRange whole;
    // Starts as false, so a true afterwards can come only from the dialog, confirmed with its
    // choices untouched.
    whole.all = false;
    ASSERT_TRUE(AskPrintRange(whole));
    EXPECT_TRUE(whole.all);
}
