// The white background every table dialog but Find answers with.
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"
#include "win_base/surface_colours.h"

HBRUSH DialogWhiteBrush() {
    // The system's own brush: it must not be deleted, and follows the scheme.
    if (HighContrastOn()) return GetSysColorBrush(COLOR_WINDOW);
    if (g_WhiteBrush) return g_WhiteBrush;
    return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
}
