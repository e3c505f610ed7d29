// The start-up screen and the About box, run modally as the program runs them.
#include <gtest/gtest.h>

#include <functional>

#include "workflows/app_commands.h"
#include "win_base/build_settings.h"
#include "window_kit/controls/hot_link_text.h"
#include "window_kit/dialogs/dialog_table.h"
#include "shell/main_window.h"
#include "win/dialogs/shell_recorder.h"
#include "win/dialogs/test_windows.h"
#include "win/support/dialog_answerer.h"

namespace {

// Runs a step on the dialog's own modal loop once the dialog is on screen.
// These dialogs have no WS_VISIBLE: the loop shows them when it first finds
// its queue empty, and on a loaded machine a short timer can come due before
// that, so the step waits for the showing (a few seconds at most: a dialog
// that never shows then meets the step's own checks). Without a dialog the
// step just runs on the next timer.
struct PendingStep {
    HWND dialog = nullptr;
    std::function<void()> step;
    int rounds = 0;
};
// There is one slot, so one step can wait at a time; a second call of Later before the first has
// run replaces its step.
PendingStep g_pending;
// With the 20 ms timer, 250 rounds come to about 5 seconds. The count is raised before it is
// compared, so 249 ticks can be put off and the 250th runs the step even if the dialog is still
// hidden.
constexpr int MaxRoundsUntilShown = 250;

// Called by the message loop for each timer tick. Waiting applies only to a dialog that exists and
// is hidden: a null handle or a dialog already destroyed lets the step run at once.
void CALLBACK RunStep(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dialog = g_pending.dialog;
    if (dialog && IsWindow(dialog) && !IsWindowVisible(dialog) && ++g_pending.rounds < MaxRoundsUntilShown)
        return;  // the timer comes again
    // The timer has no window, so its id alone identifies it. It is stopped before the step runs,
    // since the step may handle messages and would otherwise meet another tick.
    KillTimer(nullptr, id);
    // The step is moved out and the slot emptied before the call, because a step may itself call
    // Later, as the link test does. Clearing the slot afterwards would throw away that new step.
    auto step = std::move(g_pending.step);
    g_pending = PendingStep();
    if (step) step();
}
void Later(HWND dialog, std::function<void()> step) {
    g_pending.dialog = dialog;
    g_pending.step = std::move(step);
    g_pending.rounds = 0;
    // Without a window the system picks the timer id and hands it to RunStep, so the 0 here is not
    // used. The ticks arrive through this thread's message loop, which is the dialog's own while
    // it is modal.
    SetTimer(nullptr, 0, 20, RunStep);
}

// A key as the keyboard delivers it: to the window with the focus.
void PressKey(HWND dialog, WPARAM key) {
    HWND target = GetFocus();
    // If the focus is nowhere in the dialog, the key goes to the dialog itself, so it still
    // reaches the right modal loop.
    if (!target || (target != dialog && !IsChild(dialog, target))) target = dialog;
    // Posted, not sent: the modal loop turns Enter and Escape into button commands as it takes
    // messages from the queue, and a sent message would go past it. The key-up value sets the top
    // two bits, for a key that was down and is now released.
    PostMessageA(target, WM_KEYDOWN, key, 1);
    PostMessageA(target, WM_KEYUP, key, 0xC0000001);
}

// Gives 0 when the focus is outside the dialog. GetFocus knows only the calling thread's focus, so
// this has to run on the dialog's thread, as the steps do.
int FocusedId(HWND dialog) {
    HWND focus = GetFocus();
    return focus && IsChild(dialog, focus) ? GetDlgCtrlID(focus) : 0;
}

class IntroAboutTest : public testing::Test {
protected:
    StandInMainWindow main_{100, 80, 640, 480};
    DialogAnswerer answerer_;
};

TEST_F(IntroAboutTest, EnterOnTheIntroScreenChoosesTheMostRecentAccount) {
    // Starts at -1 so that a step that never ran differs from the 0 for no focused control. The
    // step may refer to this local because the modal call below does not return while the dialog
    // is open; the handle is copied, since the handler's parameter is gone by then.
    int focused = -1;
    answerer_.HandleNextDialog([&](HWND dialog) {
        Later(dialog, [&focused, dialog] {
            focused = FocusedId(dialog);
            PressKey(dialog, VK_RETURN);
        });
    });
    EXPECT_EQ(DialogBoxFromTable(main_.Handle(), DLG_INTRO, IntroScreenProc, 0), 1034);
    EXPECT_EQ(focused, 1034);
}

TEST_F(IntroAboutTest, EscapeOnTheIntroScreenQuits) {
    answerer_.HandleNextDialog([](HWND dialog) { Later(dialog, [dialog] { PressKey(dialog, VK_ESCAPE); }); });
    EXPECT_EQ(DialogBoxFromTable(main_.Handle(), DLG_INTRO, IntroScreenProc, 0), IDCANCEL);
}

TEST_F(IntroAboutTest, EachIntroButtonEndsWithItsId) {
    for (int id : {1032, 1033, 1034, IDCANCEL}) {
        answerer_.HandleNextDialog([id](HWND dialog) { DialogAnswerer::Click(dialog, id); });
        EXPECT_EQ(DialogBoxFromTable(main_.Handle(), DLG_INTRO, IntroScreenProc, 0), id);
    }
    EXPECT_EQ(answerer_.UnexpectedDialogs(), 0);
}

TEST_F(IntroAboutTest, IntroScreenIsCentredWhiteAndWithoutTitleBar) {
    HWND seen = nullptr;
    // The -1 makes the later comparison with FALSE prove that the procedure was really called.
    LRESULT dialogBrush = 0, staticBrush = 0, otherCommand = -1;
    RECT d = {};
    answerer_.HandleNextDialog([&](HWND dialog) {
        seen = dialog;
        GetWindowRect(dialog, &d);
        HDC dc = GetDC(dialog);
        // The procedure is called directly because it returns the brush itself as its result. All
        // readings are taken inside the handler, as the window is gone once the modal call
        // returns.
        dialogBrush = IntroScreenProc(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                      reinterpret_cast<LPARAM>(dialog));
        staticBrush = IntroScreenProc(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0);
        ReleaseDC(dialog, dc);
        otherCommand = IntroScreenProc(dialog, WM_COMMAND, 1, 0);
        // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. With 0x00C00000 as the mask,
        // a result of 0x00800000 means a border without a title bar.
        EXPECT_EQ(GetWindowLongA(dialog, GWL_STYLE) & WS_CAPTION, static_cast<LONG>(WS_BORDER));
        EXPECT_EQ(reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, 1032, WM_GETFONT, 0, 0)), DialogBoldFont);
        DialogAnswerer::Click(dialog, IDCANCEL);
    });
    DialogBoxFromTable(main_.Handle(), DLG_INTRO, IntroScreenProc, 0);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(dialogBrush), DialogWhiteBrush());
    EXPECT_EQ(reinterpret_cast<HBRUSH>(staticBrush), DialogWhiteBrush());
    EXPECT_EQ(otherCommand, FALSE);  // IDOK is not one of its buttons
    RECT m;
    GetWindowRect(main_.Handle(), &m);
    EXPECT_LE(std::abs((d.left + d.right) - (m.left + m.right)), 2);
    EXPECT_LE(std::abs((d.top + d.bottom) - (m.top + m.bottom)), 2);
}

// The colour of the bitmap resource at (x, y).
COLORREF BitmapPixel(const char* name, int x, int y) {
    // Gives CLR_INVALID for a missing resource, the same value GetPixel gives for a point it
    // cannot read.
    HBITMAP bitmap = LoadBitmapA(g_hInst, name);
    if (!bitmap) return CLR_INVALID;
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, bitmap);
    COLORREF c = GetPixel(memory, x, y);
    // The bitmap must be out of the memory context before it can be deleted, so the old object
    // goes back in first.
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(bitmap);
    return c;
}

TEST_F(IntroAboutTest, RepaintDrawsBothPicturesAtTheirPlaces) {
    // Checked beforehand because a missing bitmap and an unreadable screen point both give
    // CLR_INVALID and would count as a match in the comparison below.
    ASSERT_NE(BitmapPixel("IntroScr", 0, 0), CLR_INVALID) << "IntroScr bitmap resource missing";
    ASSERT_NE(BitmapPixel("CopyRight", 0, 0), CLR_INVALID) << "CopyRight bitmap resource missing";
    struct Probe {
        const char* bitmap;
        int bx, by;  // in the bitmap
        int dx, dy;  // in the dialog's client area
    };
    const Probe probes[] = {
        {"IntroScr", 0, 0, 24, 16},   {"IntroScr", 290, 161, 314, 177}, {"IntroScr", 145, 80, 169, 96},
        {"CopyRight", 0, 0, 10, 178}, {"CopyRight", 319, 49, 329, 227}, {"CopyRight", 160, 25, 170, 203},
    };
    // Stays -1 if the check never runs, which fails the final comparison with 0.
    int mismatches = -1;
    auto check = [&](HWND dialog) {
        // Twice: the first paint, and again after the whole dialog is invalidated (uncovered).
        for (int round = 0; round < 2; ++round) {
            InvalidateRect(dialog, nullptr, TRUE);
            // Paints at once instead of waiting for the queue, so the pixels are in place before
            // they are read.
            UpdateWindow(dialog);
            HDC dc = GetDC(dialog);
            mismatches = 0;
            for (const Probe& p : probes) {
                if (GetPixel(dc, p.dx, p.dy) != BitmapPixel(p.bitmap, p.bx, p.by)) ++mismatches;
            }
            ReleaseDC(dialog, dc);
            // Stops here so that a good second round cannot reset a bad first count to 0.
            if (mismatches) break;
        }
        DialogAnswerer::Click(dialog, IDCANCEL);
    };
    answerer_.HandleNextDialog([&](HWND dialog) { Later(dialog, [&check, dialog] { check(dialog); }); });
    DialogBoxFromTable(main_.Handle(), DLG_INTRO, IntroScreenProc, 0);
    EXPECT_EQ(mismatches, 0);
}

TEST_F(IntroAboutTest, AboutBoxLinkOpensItsTargetAndLeavesTheBoxOpen) {
    // Has to exist before the click and until the box closes; its destructor puts the real call
    // back.
    ShellRecorder shell;
    bool stillOpen = false;
    std::string target;
    HFONT linkFont = nullptr;
    answerer_.HandleNextDialog([&](HWND dialog) {
        Later(dialog, [&, dialog] {
            HWND link = GetDlgItem(dialog, 2220);
            ASSERT_NE(link, nullptr);
            if (const char* t = HotLinkTarget(link)) target = t;
            linkFont = reinterpret_cast<HFONT>(SendMessageA(link, WM_GETFONT, 0, 0));
            SendMessageA(link, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
            // The box is already showing, so no dialog is given to wait for. Returning to the
            // modal loop first lets the box act on a wrongly requested end before it is examined.
            Later(nullptr, [&stillOpen, dialog] {
                // Visibility is asked for as well because EndDialog hides a dialog at once, while
                // the window itself is destroyed a little later.
                stillOpen = IsWindow(dialog) && IsWindowVisible(dialog);  // the click did not end the box
                PressKey(dialog, VK_RETURN);
            });
        });
    });
    EXPECT_EQ(DialogBoxFromTable(main_.Handle(), DLG_ABOUT, AboutProc, 0), IDOK);
    EXPECT_EQ(target, AboutLinkAddress);
    EXPECT_EQ(linkFont, DialogBoldFont);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(shell.Calls().size(), 1u);
    EXPECT_EQ(shell.Calls()[0].file, AboutLinkAddress);
    EXPECT_TRUE(shell.Calls()[0].defaultVerb);
    EXPECT_EQ(shell.Calls()[0].show, SW_SHOWNORMAL);
}

TEST_F(IntroAboutTest, AboutBoxEndsWithOneForOkAndTwoForEscape) {
    answerer_.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDOK); });
    EXPECT_EQ(DialogBoxFromTable(main_.Handle(), DLG_ABOUT, AboutProc, 0), IDOK);
    answerer_.HandleNextDialog([](HWND dialog) { Later(dialog, [dialog] { PressKey(dialog, VK_ESCAPE); }); });
    EXPECT_EQ(DialogBoxFromTable(main_.Handle(), DLG_ABOUT, AboutProc, 0), IDCANCEL);
}

TEST_F(IntroAboutTest, AboutBoxShowsTheBuildSettingTexts) {
    std::vector<std::string> texts;
    HBRUSH brush = nullptr;
    answerer_.HandleNextDialog([&](HWND dialog) {
        // The ids are read in the order of the expected texts below, since the two lists are
        // compared position by position. The icon, 2500, has no text and is checked separately.
        for (int id : {2501, 2502, 2503, 2505, 2506, 2507, 2220})
            texts.push_back(DialogAnswerer::ItemText(dialog, id));
        HDC dc = GetDC(dialog);
        brush = reinterpret_cast<HBRUSH>(AboutProc(dialog, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), 0));
        ReleaseDC(dialog, dc);
        EXPECT_NE(SendDlgItemMessageA(dialog, 2500, STM_GETICON, 0, 0), 0) << "CheckIcon not shown";
        DialogAnswerer::Click(dialog, IDOK);
    });
    DialogBoxFromTable(main_.Handle(), DLG_ABOUT, AboutProc, 0);
    const std::vector<std::string> expected = {"Tillory",
                                               "Version 1.0",
                                               TILLORY_RIGHTS_NOTICE,
                                               TILLORY_MAKER_NAME,
                                               TILLORY_MAKER_STREET,
                                               TILLORY_MAKER_TOWN,
                                               TILLORY_ABOUT_LINK_TEXT};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(brush, DialogWhiteBrush());
}

}  // namespace
