// The caption-less start-up screen: two pictures above the four choices.
#include "workflows/intro_screen.h"
#include "window_kit/dialogs/dialog_ids.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win_base/accessible_object.h"
#include "win_base/dpi_scale.h"
#include "win_base/main_window_state.h"
#include "win_base/surface_colours.h"
#include "win_base/window_dpi.h"

namespace {

// Places are those of 96 DPI; above it the picture is stretched to scale.
void BlitBitmap(HDC target, HDC memory, HBITMAP bitmap, int x, int y, int width, int height, int dpi) {
    if (!bitmap) return;  // a missing picture is just not drawn
    SelectObject(memory, bitmap);
    if (dpi == BaseDpi) {
        BitBlt(target, x, y, width, height, memory, 0, 0, SRCCOPY);
        return;
    }
    SetStretchBltMode(target, HALFTONE);
    SetBrushOrgEx(target, 0, 0, nullptr);
    StretchBlt(target, ScaleToDpi(x, dpi), ScaleToDpi(y, dpi), ScaleToDpi(x + width, dpi) - ScaleToDpi(x, dpi),
               ScaleToDpi(y + height, dpi) - ScaleToDpi(y, dpi), memory, 0, 0, width, height, SRCCOPY);
}

// Under a high-contrast scheme the pictures give way to their words, in the
// scheme's colours.
void PaintHighContrastForm(HWND dialog, HDC dc, int dpi) {
    const SurfaceColours colours = CurrentSurfaceColours();
    RECT client;
    GetClientRect(dialog, &client);
    HBRUSH background = CreateSolidBrush(colours.dialog);
    RECT pictures = {0, 0, client.right, ScaleToDpi(228, dpi)};
    FillRect(dc, &pictures, background);
    DeleteObject(background);
    SetTextColor(dc, colours.text);
    SetBkColor(dc, colours.dialog);
    HGDIOBJ old = SelectObject(dc, SharedFontOfHeight(SharedFace::Bold, FontHeightForPoints(24, dpi)));
    RECT title = {0, ScaleToDpi(24, dpi), client.right, ScaleToDpi(76, dpi)};
    DrawTextA(dc, "Tillory", -1, &title, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, DialogBoldFont);
    RECT lines = {0, ScaleToDpi(80, dpi), client.right, ScaleToDpi(226, dpi)};
    DrawTextA(dc, "A checkbook register\n\nTillory - portable checkbook\nFree to use and share", -1, &lines,
              DT_CENTER | DT_NOPREFIX);
    SelectObject(dc, old);
}

void PaintIntroScreen(HWND dialog) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(dialog, &ps);
    if (HighContrastOn()) {
        PaintHighContrastForm(dialog, dc, WindowDpi(dialog));
        EndPaint(dialog, &ps);
        return;
    }
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP intro = LoadBitmapA(g_hInst, "IntroScr");
    HBITMAP notice = LoadBitmapA(g_hInst, "CopyRight");
    HGDIOBJ original = GetCurrentObject(memory, OBJ_BITMAP);
    const int dpi = WindowDpi(dialog);
    BlitBitmap(dc, memory, intro, 24, 16, 291, 162, dpi);
    BlitBitmap(dc, memory, notice, 10, 178, 320, 50, dpi);
    // The bitmaps can only be deleted once they are out of the context.
    SelectObject(memory, original);
    DeleteDC(memory);
    if (intro) DeleteObject(intro);
    if (notice) DeleteObject(notice);
    EndPaint(dialog, &ps);
}

}  // namespace

INT_PTR CALLBACK IntroScreenProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        PrepareDialog(dialog, DLG_INTRO, DialogFontBold, 0);
        SetFocus(GetDlgItem(dialog, OpenRecentAccountButtonId));
        return FALSE;  // the focus is set
    case WM_PAINT: PaintIntroScreen(dialog); return 0;
    case WM_GETOBJECT: {
        // No caption and pictures for text: the name and the pictures' words
        // are given to assistive technology here.
        bool answered = false;
        const AccessibleFacts facts{
            L"Tillory", false,
            L"Tillory checkbook register. Tillory - portable checkbook, free to use and share."};
        const LRESULT object = AnswerAccessibleObject(dialog, wParam, lParam, facts, answered);
        if (!answered) return FALSE;
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, object);
        return TRUE;
    }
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
