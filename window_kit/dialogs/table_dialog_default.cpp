/*
 * Handles what table dialogs share once their own procedure has passed a message on: Cancel, the
 * beep of a full edit, background colours and a change of screen scale. FALSE leaves the message
 * to the system's default handling.
 */
#include "window_kit/dialogs/dialog_table.h"

#include "register_view/grid_beep.h"
#include "window_kit/dialogs/dialog_layout.h"
#include "win_base/surface_colours.h"

INT_PTR TableDialogDefault(HWND dialog, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_COMMAND:
        // A key or paste past an edit's limit is refused aloud, never cut silently.
        if (HIWORD(wParam) == EN_MAXTEXT) {
            GridBeep();
            return TRUE;
        }
        if (LOWORD(wParam) != IDCANCEL) return FALSE;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (HighContrastOn()) {
            const SurfaceColours colours = CurrentSurfaceColours();
            SetTextColor(reinterpret_cast<HDC>(wParam), colours.text);
            SetBkColor(reinterpret_cast<HDC>(wParam), colours.dialog);
        }
        return reinterpret_cast<INT_PTR>(DialogWhiteBrush());
    // The high word is the new DPI, such as 144 at 150% scaling.
    case WM_DPICHANGED: return RelayOutDialogAt(dialog, HIWORD(wParam)) ? TRUE : FALSE;
    case WM_CTLCOLORDLG: return reinterpret_cast<INT_PTR>(DialogWhiteBrush());
    }
    return FALSE;
}
