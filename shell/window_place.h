#pragma once
// Where the main window opens: the stored rectangle, unless no screen would
// show its caption (a second monitor no longer attached, a smaller screen).
#include <windows.h>

// The stored rectangle when its caption strip lies on the work area;
// otherwise moved onto it, keeping its size where that fits.  A size larger
// than the work area (or none at all) becomes the work area's.
RECT PlaceOnWorkArea(const RECT& stored, const RECT& workArea, int captionHeight);

// The same for the stored fields, against the work area of the monitor
// nearest them (fields so large that their sum does not fit count as huge).
RECT PlaceOnNearestMonitor(int left, int top, int width, int height);

// The main window's timer that runs the start-up choice when no first paint
// has come (a window no screen shows gets none).
constexpr UINT_PTR StartChoiceTimerId = 0x5743;
constexpr UINT StartChoiceDelayMs = 200;
