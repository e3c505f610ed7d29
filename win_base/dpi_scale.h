#pragma once
// Pixel sizes drawn for 96 dots per inch, scaled to a window's DPI.  Edges
// are scaled rather than sizes, so neighbours that touch at 96 DPI still touch.

constexpr int BaseDpi = 96;

// value x dpi / 96, rounded half away from zero (as MulDiv rounds).
constexpr int ScaleToDpi(int pixelsAt96, int dpi) {
    const long long product = static_cast<long long>(pixelsAt96) * dpi;
    return static_cast<int>(product >= 0 ? (product + BaseDpi / 2) / BaseDpi : (product - BaseDpi / 2) / BaseDpi);
}

// The character height (negative, as CreateFont takes it) of a font of that
// many points.
constexpr int FontHeightForPoints(int points, int dpi) {
    return -static_cast<int>((static_cast<long long>(points) * dpi + 36) / 72);
}

static_assert(FontHeightForPoints(10, BaseDpi) == -13, "the register's 13-pixel font is 10 points");
static_assert(FontHeightForPoints(9, BaseDpi) == -12, "Find's 12-pixel font is 9 points");
