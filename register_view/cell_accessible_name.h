#pragma once
// What assistive technology hears of a grid cell or a total: its column
// heading and visible row ("Payment, row 3"), or the total's label, and
// whether it can be changed (Balance and the totals cannot).
#include <windows.h>

#include "win_base/accessible_object.h"

// For a control id of the grid (1130..1262) or a total (1263, 1264).
AccessibleFacts CellAccessibleFacts(int controlId);
