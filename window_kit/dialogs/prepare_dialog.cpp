// Centring a table dialog over the main window and giving its controls the
// shared dialog font.
#include "register_view/single_byte_edit.h"
#include "window_kit/dialogs/dialog_entries.h"
#include "win_base/main_window_state.h"
#include "win_base/window_dpi.h"
#include "window_kit/dialogs/dialog_layout.h"

void PrepareDialog(HWND dialog, int index, int fontChoice, int verticalOffset) {
    // Sized for its screen first, so that it is centred at its final size.
    if (index >= 0 && DialogItemListAt(index)) LayOutDialogAt(dialog, index, fontChoice, WindowDpi(dialog));
    RECT dialogRect = {};
    GetWindowRect(dialog, &dialogRect);
    RECT mainRect = {};
    GetWindowRect(g_hWndMain, &mainRect);
    // The size comes from the last known rectangle, the place from now.
    const int mainWidth = SavedWindowRect.right - SavedWindowRect.left;
    const int mainHeight = SavedWindowRect.bottom - SavedWindowRect.top;
    const int width = dialogRect.right - dialogRect.left;
    const int height = dialogRect.bottom - dialogRect.top;
    const int x = mainRect.left + (mainWidth - width) / 2;
    const int y = mainRect.top + (mainHeight - height) / 2 + verticalOffset;
    MoveWindow(dialog, x, y, width, height, FALSE);

    if (index < 0) return;
    const DialogControlEntry* entry = DialogItemListAt(index);
    if (!entry) return;
    for (; entry->className; ++entry) {
        // Every dialog edit's text is kept as single-byte text.
        if (lstrcmpiW(entry->className, L"EDIT") == 0) RefuseLettersOutsideCodePage(GetDlgItem(dialog, entry->id));
    }
}
