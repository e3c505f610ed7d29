// Copy Picture: the chart on the clipboard as a metafile of the picture's
// size and as a bitmap, both holding the drawing.
#include <windows.h>

#include <gtest/gtest.h>

#include "workflows/report_output.h"

TEST(ChartClipboard, AMetafileAndABitmapOfThePicture) {
    HWND picture = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(picture);
    RECT client;
    GetClientRect(picture, &client);
    int drawn = 0;
    RECT drawnArea = {};
    ChartDrawing draw = [&](HDC dc, const RECT& area, const ChartStyle& style) {
        ++drawn;
        drawnArea = area;
        HBRUSH brush = CreateSolidBrush(style.line);
        FillRect(dc, &area, brush);
        DeleteObject(brush);
    };
    ASSERT_TRUE(CopyChartPicture(picture, picture, draw));
    EXPECT_EQ(drawn, 2);  // once for each form
    EXPECT_EQ(drawnArea.right, client.right);
    EXPECT_EQ(drawnArea.bottom, client.bottom);

    ASSERT_TRUE(OpenClipboard(picture));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    auto metafile = static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE));
    ASSERT_TRUE(metafile);
    ENHMETAHEADER header = {};
    ASSERT_TRUE(GetEnhMetaFileHeader(metafile, sizeof header, &header));
    EXPECT_GT(header.nRecords, 2u);  // more than the header and the end: something was drawn
    auto bitmap = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_TRUE(bitmap);
    BITMAP b = {};
    ASSERT_TRUE(GetObjectA(bitmap, sizeof b, &b));
    EXPECT_EQ(b.bmWidth, client.right);
    EXPECT_EQ(b.bmHeight, client.bottom);
    CloseClipboard();
    DestroyWindow(picture);
}
