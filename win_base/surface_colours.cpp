#include "win_base/surface_colours.h"

namespace {
COLORREF WINAPI SystemColour(int index) { return GetSysColor(index); }
}  // namespace

SurfaceColours SurfaceColoursFor(bool highContrast, SystemColourSource source) {
    if (!highContrast)
        return {RGB(192, 192, 192), RGB(0, 0, 0),       RGB(255, 255, 255),
                RGB(128, 128, 128), RGB(255, 255, 255), RGB(0, 0, 255)};
    if (!source) source = [](int index) { return SystemColour(index); };
    const COLORREF window = source(COLOR_WINDOW), text = source(COLOR_WINDOWTEXT);
    // One background and one ink: the bevels the fixed colours draw would
    // vanish or glare in a scheme chosen for contrast.
    return {window, text, text, text, window, source(COLOR_HOTLIGHT)};
}

bool HighContrastOn() {
    HIGHCONTRASTA scheme = {};
    scheme.cbSize = sizeof scheme;
    if (!SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof scheme, &scheme, 0)) return false;
    return (scheme.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

SurfaceColours CurrentSurfaceColours() { return SurfaceColoursFor(HighContrastOn()); }
