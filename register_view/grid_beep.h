#pragma once
// The grid's refusal beep (MessageBeep with MB_OK); tests can watch it.
using GridBeepHandler = void (*)();
void GridBeep();
// Null restores the real beep.
void SetGridBeepHandler(GridBeepHandler handler);
