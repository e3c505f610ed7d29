// Under a high-contrast scheme the panel, its lines, headings and labels are
// painted in the scheme's colours only, never in Tillory's fixed greys.
#include <gtest/gtest.h>

#include <set>

#include "register_view/painting.h"
#include "win_base/main_window_state.h"
#include "win_base/surface_colours.h"

namespace {
// A scheme no fixed colour of the program matches: dark blue window, yellow text.
constexpr COLORREF SchemeWindow = RGB(0, 0, 96), SchemeText = RGB(255, 255, 0), SchemeLink = RGB(0, 255, 255);

COLORREF SchemeColour(int index) {
    switch (index) {
    case COLOR_WINDOW: return SchemeWindow;
    case COLOR_WINDOWTEXT: return SchemeText;
    case COLOR_HOTLIGHT: return SchemeLink;
    default: return RGB(255, 0, 255);  // a colour the painting must not ask for
    }
}

TEST(HighContrast, ThePanelIsPaintedInTheSchemesColoursOnly) {
    const SurfaceColours colours = SurfaceColoursFor(true, SchemeColour);
    EXPECT_EQ(colours.link, SchemeLink);
    EXPECT_EQ(colours.dialog, SchemeWindow);
    constexpr int width = 820, height = 560;
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, RegisterFont);
    RECT all = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(colours.face);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    const int savedOffset = GridOffsetX, savedWidth = ClientWidth;
    GridOffsetX = 0;
    ClientWidth = 792;
    DrawFrame(dc, 96, colours);
    DrawHeadings(dc, 96, colours);
    GridOffsetX = savedOffset;
    ClientWidth = savedWidth;

    const std::set<COLORREF> fixed = {RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 255, 255), RGB(0, 0, 0),
                                      RGB(255, 0, 255)};
    int fixedPixels = 0, inkPixels = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            if (fixed.count(c)) ++fixedPixels;
            if (c == SchemeText) ++inkPixels;
        }
    }
    EXPECT_EQ(fixedPixels, 0);
    EXPECT_GT(inkPixels, 2 * 792);  // the frame alone draws two full lines
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

// Without a scheme the colours are Tillory's own, as every screenshot shows them.
TEST(HighContrast, WithoutASchemeTheFixedColoursStay) {
    const SurfaceColours colours = SurfaceColoursFor(false, SchemeColour);
    EXPECT_EQ(colours.face, RGB(192, 192, 192));
    EXPECT_EQ(colours.dialog, RGB(255, 255, 255));
    EXPECT_EQ(colours.link, RGB(0, 0, 255));
}
}  // namespace
