// The caption-less start-up screen: two pictures above the four choices.
#include "workflows/intro_screen.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/main_window_state.h"

namespace {

void BlitBitmap(HDC target, HDC memory, HBITMAP bitmap, int x, int y, int width, int height) {
    if (!bitmap) return;  // a missing picture is just not drawn
    SelectObject(memory, bitmap);
    BitBlt(target, x, y, width, height, memory, 0, 0, SRCCOPY);
}

void PaintIntroScreen(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP intro = LoadBitmapA(g_hInst, "IntroScr");
    HBITMAP notice = LoadBitmapA(g_hInst, "CopyRight");
    HGDIOBJ original = GetCurrentObject(memory, OBJ_BITMAP);
    BlitBitmap(dc, memory, intro, 24, 16, 291, 162);
    BlitBitmap(dc, memory, notice, 10, 178, 320, 50);
    // The bitmaps can only be deleted once they are out of the context.
    SelectObject(memory, original);
    DeleteDC(memory);
    if (intro) DeleteObject(intro);
    if (notice) DeleteObject(notice);
    EndPaint(dialog, &ps);
}

}  // namespace

INT_PTR CALLBACK IntroScreenProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_INTRO, DialogFontBold, 0);
        SetFocus(GetDlgItem(dialog, OpenRecentAccountButtonId));
        return FALSE;  // the focus is set
    case WM_PAINT: PaintIntroScreen(dialog); return 0;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == CreateNewAccountButtonId || id == OpenExistingAccountButtonId ||
            id == OpenRecentAccountButtonId) {
            EndDialog(dialog, id);
            return TRUE;
        }
        break;
    }
    }
    return TableDialogDefault(dialog, message, wParam);
}
