// The white background every table dialog but Find answers with.
#include "shell/dialogs/dialog_table.h"
#include "shell/main_window.h"

HBRUSH DialogWhiteBrush() {
    if (g_WhiteBrush) return g_WhiteBrush;
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}
