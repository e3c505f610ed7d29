// The fallback of every table dialog procedure: Cancel and Escape end the
// dialog with IDCANCEL, the background is the dialog brush, the rest is left
// to the system.
#include <gtest/gtest.h>

#include "win/support/test_windows.h"
#include "win/support/dialog_answerer.h"
#include "win_base/main_window_state.h"
#include "window_kit/dialogs/dialog_table.h"

namespace {

INT_PTR CALLBACK DefaultOnlyProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return TRUE;
    return TableDialogDefault(dialog, message, wParam);
}

// Ends a dialog the handler left open, so a broken Cancel fails the test
// instead of hanging it.
constexpr INT_PTR LeftOpen = 77;
void CALLBACK EndLeftOpen(HWND dialog, UINT, UINT_PTR, DWORD) { EndDialog(dialog, LeftOpen); }
void EndIfLeftOpen(HWND dialog) { SetTimer(dialog, 1, 10000, EndLeftOpen); }

// Restores the process brush the test replaced.
class BrushSwap {
public:
    explicit BrushSwap(HBRUSH brush) : saved_(g_WhiteBrush) { g_WhiteBrush = brush; }
    ~BrushSwap() { g_WhiteBrush = saved_; }

private:
    HBRUSH saved_;
};

TEST(TableDialogDefault, CancelButtonEndsTheDialogWithIdCancel) {
    StandInMainWindow main(100, 100, 600, 400);
    DialogAnswerer answerer;
    answerer.HandleNextDialog([](HWND dialog) {
        EndIfLeftOpen(dialog);
        DialogAnswerer::Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(DialogBoxFromTable(main.Handle(), DLG_PASSWORD, DefaultOnlyProc, 0), IDCANCEL);
    EXPECT_EQ(answerer.PendingDialogHandlers(), 0u);
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
}

TEST(TableDialogDefault, EscapeEndsTheDialogWithIdCancel) {
    StandInMainWindow main(100, 100, 600, 400);
    DialogAnswerer answerer;
    answerer.HandleNextDialog([](HWND dialog) {
        EndIfLeftOpen(dialog);
        HWND target = GetFocus();
        if (!target || !IsChild(dialog, target)) target = dialog;
        PostMessageA(target, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
    });
    EXPECT_EQ(DialogBoxFromTable(main.Handle(), DLG_PASSWORD, DefaultOnlyProc, 0), IDCANCEL);
    EXPECT_EQ(answerer.PendingDialogHandlers(), 0u);
}

TEST(TableDialogDefault, OtherCommandsAndMessagesAreLeftToTheSystem) {
    StandInMainWindow main(100, 100, 600, 400);
    HWND dialog = CreateDialogFromTable(main.Handle(), DLG_PASSWORD_INCORRECT, DefaultOnlyProc, 0);
    ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
    for (WPARAM id : {IDOK, IDRETRY, 2300}) {
        EXPECT_EQ(TableDialogDefault(dialog, WM_COMMAND, id), FALSE) << id;
        EXPECT_TRUE(IsWindow(dialog)) << id;
    }
    HDC dc = GetDC(dialog);
    const WPARAM dcParam = reinterpret_cast<WPARAM>(dc);
    for (UINT message : {WM_CTLCOLOREDIT, WM_CTLCOLORBTN, WM_CTLCOLORLISTBOX, WM_ERASEBKGND, WM_PAINT})
        EXPECT_EQ(TableDialogDefault(dialog, message, dcParam), FALSE) << message;
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
}

TEST(TableDialogDefault, DialogAndStaticBackgroundsAreTheDialogBrush) {
    StandInMainWindow main(100, 100, 600, 400);
    // A brush that is not the stock white one, so the answer shows where it came from.
    BrushSwap swap(static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    HWND dialog = CreateDialogFromTable(main.Handle(), DLG_ABOUT, DefaultOnlyProc, 0);
    ASSERT_NE(dialog, nullptr) << "error " << GetLastError();
    HDC dc = GetDC(dialog);
    const WPARAM dcParam = reinterpret_cast<WPARAM>(dc);
    HWND child = GetWindow(dialog, GW_CHILD);
    const INT_PTR grey = reinterpret_cast<INT_PTR>(GetStockObject(LTGRAY_BRUSH));
    EXPECT_EQ(TableDialogDefault(dialog, WM_CTLCOLORDLG, dcParam), grey);
    EXPECT_EQ(TableDialogDefault(dialog, WM_CTLCOLORSTATIC, dcParam), grey);
    // Through the system, as the controls ask for it.
    EXPECT_EQ(SendMessageA(dialog, WM_CTLCOLORDLG, dcParam, reinterpret_cast<LPARAM>(dialog)), grey);
    EXPECT_EQ(SendMessageA(dialog, WM_CTLCOLORSTATIC, dcParam, reinterpret_cast<LPARAM>(child)), grey);
    ReleaseDC(dialog, dc);
    DestroyWindow(dialog);
}

}  // namespace
