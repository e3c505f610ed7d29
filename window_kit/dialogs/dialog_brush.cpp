// The white background every table dialog but Find answers with.
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"

HBRUSH DialogWhiteBrush() {
    if (g_WhiteBrush) return g_WhiteBrush;
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}
