/*
 * Sends each refusal beep to the installed handler, or to MessageBeep when none is set.
 */
#include "register_view/grid_beep.h"

#include <windows.h>

namespace {
GridBeepHandler g_handler = nullptr;
}

void GridBeep() {
    if (g_handler) g_handler();
    else MessageBeep(MB_OK);
}

void SetGridBeepHandler(GridBeepHandler handler) { g_handler = handler; }
