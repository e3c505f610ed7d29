// The painted total labels at high DPI: a label the font makes wider than its
// box still shows whole (the box only places it).
#include <gtest/gtest.h>

#include "register_view/painting.h"
#include "win_base/main_window_state.h"

TEST(PaintAtDpi, TheOpeningBalanceLabelShowsWholeAt192Dpi) {
    constexpr int dpi = 192, width = 1700, height = 1150;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height stores the rows from the top down.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, SharedFontAtDpi(SharedFace::Register, dpi));
    RECT all = {0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    // The offset is shared with the rest of the program, so it is zeroed for this drawing and put
    // back afterwards.
    const int savedOffset = GridOffsetX;
    GridOffsetX = 0;
    DrawHeadings(dc, dpi);
    GridOffsetX = savedOffset;

    SIZE text = {};
    GetTextExtentPoint32A(dc, "Opening Balance ", 16, &text);
    // At 192 dpi the box edges double: right 244, top 1010, bottom 1058.
    const int right = MulDiv(122, dpi, 96), top = MulDiv(505, dpi, 96), bottom = MulDiv(529, dpi, 96);
    // Starts at the right edge, so a label that is not drawn at all fails too. The scan begins at
    // x 0, left of the box, to find text reaching out of it.
    int inkLeft = right;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < right; ++x)
            if (GetPixel(dc, x, y) != RGB(192, 192, 192) && x < inkLeft) inkLeft = x;
    EXPECT_LE(inkLeft, right - text.cx + 3) << "text " << text.cx << " pixels, box " << right - MulDiv(17, dpi, 96);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}
