#include "window_kit/dialogs/dialog_table.h"

#include "register_view/grid_beep.h"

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
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<INT_PTR>(DialogWhiteBrush());
    }
    return FALSE;
}
