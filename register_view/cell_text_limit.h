#pragma once
// How many characters a grid cell takes, and what happens at that limit: a
// key or a paste that goes past it is refused with the beep, never cut
// silently; a cell the focus leaves shows the start of its text again.
#include <windows.h>

// R 1, Num 4 and Description 88: what the record stores.  Date and the
// amounts take what their field reads (88), so a longer entry gets its
// message rather than being cut.  0 for the Balance, which is never typed in.
int CellTextLimit(int field);

// A character typed now would not fit (typing over a selection frees its room).
bool TypedCharacterOverflows(HWND cell);
// Pasting the clipboard's text (its first line: a cell takes no more) would
// be cut at the limit.
bool PasteOverflows(HWND cell);
// After the cell lost the focus: scrolled back to show the start of the text.
// A selection stays, with the caret at its start.
void ShowCellTextStart(HWND cell);
