/*
 * Fallback handling for table dialogs: Cancel ends the dialog, and dialog and static backgrounds
 * get the brush from DialogWhiteBrush.
 */
#include "window_kit/dialogs/dialog_table.h"

INT_PTR TableDialogDefault(HWND dialog, UINT message, WPARAM wParam) {
    switch (message) {
    case WM_COMMAND:
        if (LOWORD(wParam) != IDCANCEL) return FALSE;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return reinterpret_cast<INT_PTR>(DialogWhiteBrush());
    }
    return FALSE;
}
