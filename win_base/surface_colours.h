#pragma once
// The colours of every surface Tillory paints itself: its own fixed ones, or
// under a high-contrast scheme the system's (window, text, link).
#include <windows.h>

struct SurfaceColours {
    COLORREF face;    // the main window's panel and the headings' background
    COLORREF text;    // headings, labels, lines drawn in black
    COLORREF light;   // the panel's lit edges
    COLORREF shadow;  // its shadowed edges and the separator lines
    COLORREF dialog;  // the background of the table dialogs
    COLORREF link;    // the About box's link
};

using SystemColourSource = COLORREF (*)(int index);

// highContrast: the system's colours, read through source (GetSysColor
// unless a test gives another).
SurfaceColours SurfaceColoursFor(bool highContrast, SystemColourSource source = nullptr);
// Whether the user has a high-contrast scheme on (SPI_GETHIGHCONTRAST).
bool HighContrastOn();
// SurfaceColoursFor(HighContrastOn()).
SurfaceColours CurrentSurfaceColours();
