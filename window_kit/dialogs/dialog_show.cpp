// Showing table dialogs, modal and modeless, from a freshly built template.
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"

namespace {
// Shown for every null template; the builder's log line tells the causes apart.
void ReportNoTemplate(HWND owner) { MessageBoxA(owner, "Insufficient memory.", "Checkbook", MB_OK); }
}  // namespace

// Returns what the procedure passed to EndDialog, or 0 when no template could be built. The block
// is freed only once the modal loop is over.
INT_PTR DialogBoxFromTable(HWND owner, int index, DLGPROC proc, LPARAM param) {
    HGLOBAL block = BuildDialogTemplate(index);
    if (!block) {
        ReportNoTemplate(owner);
        return 0;
    }
    auto* dialogTemplate = static_cast<LPCDLGTEMPLATEA>(GlobalLock(block));
    INT_PTR result = DialogBoxIndirectParamA(g_hInst, dialogTemplate, owner, proc, param);
    GlobalUnlock(block);
    GlobalFree(block);
    return result;
}

HWND CreateDialogFromTable(HWND owner, int index, DLGPROC proc, LPARAM param) {
    HGLOBAL block = BuildDialogTemplate(index);
    if (!block) {
        ReportNoTemplate(owner);
        return nullptr;
    }
    auto* dialogTemplate = static_cast<LPCDLGTEMPLATEA>(GlobalLock(block));
    HWND dialog = CreateDialogIndirectParamA(g_hInst, dialogTemplate, owner, proc, param);
    // Windows reads the template only while creating the dialog, so the block can go although the
    // modeless dialog stays open.
    GlobalUnlock(block);
    GlobalFree(block);
    return dialog;
}
