// The About box: product, version, maker and a link to the maker's site.
#include "workflows/app_commands.h"
#include "win_base/build_settings.h"
#include "window_kit/controls/hot_link_text.h"
#include "window_kit/dialogs/dialog_table.h"

namespace {
constexpr int AboutLinkId = 2220;
}

// Closes on OK itself, since TableDialogDefault ends a dialog only for Cancel; a WM_COMMAND with
// another id breaks out of the switch and goes there too.
INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, AboutLinkId, HotLinkSetTarget, reinterpret_cast<WPARAM>(AboutLinkAddress), 0);
        // With no vertical offset the box sits centred over the main window.
        PrepareDialog(dialog, DLG_ABOUT, DialogFontBold, 0);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        break;
    }
    return TableDialogDefault(dialog, message, wParam);
}
