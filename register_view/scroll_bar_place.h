#pragma once
// Setting the grid scroll bar's range and position.  Redrawing a scroll bar is
// costly (a themed one most of all) and one step of a long register seldom
// moves the thumb by a pixel, so the bar is redrawn only when its look changes.
#include <windows.h>

// True when the two infos draw the same bar: place, arrows, thumb and states.
bool ScrollBarsLookAlike(const SCROLLBARINFO& a, const SCROLLBARINFO& b);
// Sets the range 0..maximum (unless maximum is null) and the position.
void PlaceScrollBar(HWND bar, const int* maximum, int position);
