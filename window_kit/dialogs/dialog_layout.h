#pragma once
// Lays a table dialog out for a DPI: the table's places scaled from 96 DPI,
// the chosen font in points, and a text that does not fit its control given
// the free room beside or below it, or else a smaller size of the same font.
#include <windows.h>

// At 96 DPI the places the template gave are kept; only texts that do not
// fit change their control's size or font.
void LayOutDialogAt(HWND dialog, int index, int fontChoice, int dpi);
// Lays a dialog out again for the DPI of the screen it was moved to, keeping
// its centre; false when it was never laid out by LayOutDialogAt.
bool RelayOutDialogAt(HWND dialog, int dpi);
