// Every table dialog created from its template, centred over the main window
// and given the font PrepareDialog chooses.
#include <gtest/gtest.h>

#include <cstdlib>

#include "workflows/app_commands.h"
#include "window_kit/dialogs/dialog_table.h"
#include "shell/main_window.h"
#include "win/dialogs/expected_dialogs.h"
#include "win/dialogs/test_windows.h"
#include "win/support/dialog_answerer.h"

namespace {

struct PrepareArgs {
    int index;
    int fontChoice;
    int verticalOffset;
};

// Applies PrepareDialog at WM_INITDIALOG, before the create call returns, so the PrepareArgs on
// the test's stack is still alive when lParam is read back as a pointer to it. The index in the
// arguments is independent of the template's index, which is how a test can prepare a real dialog
// with index -1.
INT_PTR CALLBACK PreparingProc(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* args = reinterpret_cast<const PrepareArgs*>(lParam);
        PrepareDialog(dialog, args->index, args->fontChoice, args->verticalOffset);
        return TRUE;
    }
    return FALSE;
}

// Ends a modal dialog with the control id in the low word of the first WM_COMMAND it gets.
// EndDialog belongs to modal dialogs, so a dialog that CreateDialogFromTable really creates is
// given PreparingProc instead.
INT_PTR CALLBACK EndingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// Walks the sibling chain from the first child, so windows nested inside a control are not
// counted. That matches a template, which lists direct children.
int ChildCount(HWND dialog) {
    int count = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
}

// Holds up to 255 characters and the terminator; longer text is cut. The zeroed buffer yields an
// empty string if nothing is read.
std::string WindowText(HWND window) {
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Centre of a rectangle, doubled so odd sizes stay exact.
int Centre2(int low, int high) { return low + high; }

class EveryDialogShows : public testing::TestWithParam<int> {};

// Runs once for each index. The font choice here and the expected font further down both single
// out DLG_FIND, so the two conditions have to change together.
TEST_P(EveryDialogShows, CreatedCentredAndWithTheChosenFont) {
    const int index = GetParam();
    StandInMainWindow main(120, 90, 760, 560);
    const ExpectedDialog& want = ExpectedDialogs()[index];
    const int fontChoice = index == DLG_FIND ? DialogFontFind : DialogFontBold;
    PrepareArgs args{index, fontChoice, 0};
    HWND dialog = CreateDialogFromTable(main.Handle(), index, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr) << "error " << GetLastError();

    EXPECT_EQ(WindowText(dialog), want.title);
    EXPECT_EQ(ChildCount(dialog), static_cast<int>(want.controls.size()));

    RECT d, m;
    GetWindowRect(dialog, &d);
    GetWindowRect(main.Handle(), &m);
    // The doubled centres may differ by 2, which is one real pixel. A main window from 120 to 880
    // has the sum 1000; a dialog 301 wide placed at 120 + (760 - 301) / 2 = 349 ends at 650 and
    // has the sum 999.
    EXPECT_LE(std::abs(Centre2(d.left, d.right) - Centre2(m.left, m.right)), 2);
    EXPECT_LE(std::abs(Centre2(d.top, d.bottom) - Centre2(m.top, m.bottom)), 2);

    HFONT expectedFont = index == DLG_FIND ? FindFont : DialogBoldFont;
    ASSERT_NE(expectedFont, nullptr);
    for (const ExpectedControl& control : want.controls) {
        // Icons, frames and rectangles keep no font.
        const uint32_t staticKind = control.style & 0xF;
        // The low four bits of the style tell the kinds of static control apart: 0x50000003 gives
        // 3, an icon, and is skipped, while 0x50000002 gives 2, right-aligned text, and is
        // checked. The class name is compared exactly, in capitals.
        if (control.className == "STATIC" && (staticKind == 3 || staticKind == 6 || staticKind == 7)) continue;
        HWND item = GetDlgItem(dialog, control.id);
        ASSERT_NE(item, nullptr) << control.id;
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(item, WM_GETFONT, 0, 0)), expectedFont) << control.id;
    }
    DestroyWindow(dialog);
}

// Range leaves out its end, so the indexes are 0 to 21. The 22 is a literal: a new dialog needs it
// raised, and an entry in ExpectedDialogs() at the same index.
INSTANTIATE_TEST_SUITE_P(AllIndexes, EveryDialogShows, testing::Range(0, 22));

TEST(PrepareDialog, DialogWiderThanTheMainWindowOverhangsBothSidesEqually) {
    StandInMainWindow main(300, 200, 160, 120);
    PrepareArgs args{DLG_ACCOUNT_INFO, DialogFontBold, 0};
    HWND dialog =
        CreateDialogFromTable(main.Handle(), DLG_ACCOUNT_INFO, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    RECT d, m;
    GetWindowRect(dialog, &d);
    GetWindowRect(main.Handle(), &m);
    // The test means something only if the dialog really is the wider one, so this stops it
    // otherwise.
    ASSERT_GT(d.right - d.left, m.right - m.left);
    const int leftOverhang = m.left - d.left;
    const int rightOverhang = d.right - m.right;
    EXPECT_GT(leftOverhang, 0);
    // An odd difference cannot be split evenly, hence the tolerance of 1. With a main window from
    // 300 to 460 and a dialog 301 wide, (160 - 301) / 2 is -70, so the dialog runs from 230 to 531
    // and overhangs by 70 and 71.
    EXPECT_LE(std::abs(leftOverhang - rightOverhang), 1);
    EXPECT_LE(std::abs((m.top - d.top) - (d.bottom - m.bottom)), 1);
    DestroyWindow(dialog);
}

TEST(PrepareDialog, NotClampedToTheScreen) {
    // A main window near the top-left corner: the dialog goes off screen.
    StandInMainWindow main(-40, -30, 120, 90);
    PrepareArgs args{DLG_ACCOUNT_INFO, DialogFontBold, 0};
    HWND dialog =
        CreateDialogFromTable(main.Handle(), DLG_ACCOUNT_INFO, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    RECT d;
    GetWindowRect(dialog, &d);
    // The requested main window has its centre at (20, 15), so a centred dialog more than 40 wide
    // and 30 high must start at negative coordinates. Clamping to the screen would give 0 and fail
    // both checks.
    EXPECT_LT(d.left, 0);
    EXPECT_LT(d.top, 0);
    DestroyWindow(dialog);
}

TEST(PrepareDialog, SizeFromTheSavedRectanglePlaceFromTheMainWindowNow) {
    // The constructor stores the window's rectangle in SavedWindowRect. The move below goes
    // through DefWindowProcA, which leaves that copy alone, so the saved and the current position
    // differ from then on.
    StandInMainWindow main(100, 100, 600, 400);
    // The window moved since the rectangle was saved; its size did not.
    MoveWindow(main.Handle(), 200, 150, 600, 400, FALSE);
    PrepareArgs args{DLG_PASSWORD, DialogFontBold, 0};
    HWND dialog =
        CreateDialogFromTable(main.Handle(), DLG_PASSWORD, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    RECT d;
    GetWindowRect(dialog, &d);
    // The 200 is the window's present left edge and the 600 is the saved width. A dialog 200 wide
    // would stand at 200 + (600 - 200) / 2 = 400; using the saved left edge of 100 would put it at
    // 300.
    EXPECT_EQ(d.left, 200 + (600 - (d.right - d.left)) / 2);
    EXPECT_EQ(d.top, 150 + (400 - (d.bottom - d.top)) / 2);
    DestroyWindow(dialog);

    // A saved rectangle of another size moves the centre accordingly.
    SavedWindowRect = {0, 0, 300, 200};
    // The window still stands at (200, 150), but the centring now uses 300 by 200: a dialog 200
    // wide would move to 200 + (300 - 200) / 2 = 250. The changed rectangle stays in the global
    // until the next StandInMainWindow overwrites it.
    dialog = CreateDialogFromTable(main.Handle(), DLG_PASSWORD, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    GetWindowRect(dialog, &d);
    EXPECT_EQ(d.left, 200 + (300 - (d.right - d.left)) / 2);
    EXPECT_EQ(d.top, 150 + (200 - (d.bottom - d.top)) / 2);
    DestroyWindow(dialog);
}

TEST(PrepareDialog, VerticalOffsetMovesTheDialogDown) {
    StandInMainWindow main(100, 100, 600, 400);
    PrepareArgs plain{DLG_PASSWORD, DialogFontBold, 0};
    PrepareArgs lowered{DLG_PASSWORD, DialogFontBold, 25};
    HWND first =
        CreateDialogFromTable(main.Handle(), DLG_PASSWORD, PreparingProc, reinterpret_cast<LPARAM>(&plain));
    HWND second =
        CreateDialogFromTable(main.Handle(), DLG_PASSWORD, PreparingProc, reinterpret_cast<LPARAM>(&lowered));
    ASSERT_TRUE(first && second);
    RECT a, b;
    GetWindowRect(first, &a);
    GetWindowRect(second, &b);
    // Both dialogs come from one template over one unmoved window, so their sizes cancel out and
    // the offset must show exactly, with no rounding tolerance.
    EXPECT_EQ(b.top - a.top, 25);
    EXPECT_EQ(b.left, a.left);
    DestroyWindow(first);
    DestroyWindow(second);
}

TEST(PrepareDialog, FontChoicesAndNegativeIndex) {
    StandInMainWindow main(100, 100, 600, 400);
    struct Case {
        int index;
        int fontChoice;
        HFONT expected;  // on control 2300
    };
    // The font handles are copied into the table here, before the loop prepares its first dialog,
    // and are not read again later.
    const Case cases[] = {
        {DLG_PASSWORD, DialogFontBold, DialogBoldFont},
        {DLG_PASSWORD, DialogFontRegister, RegisterFont},
        {DLG_PASSWORD, DialogFontFind, FindFont},
        {-1, DialogFontBold, nullptr},  // centred only: the system's font stays
    };
    for (const Case& c : cases) {
        PrepareArgs args{c.index, c.fontChoice, 0};
        HWND dialog =
            CreateDialogFromTable(main.Handle(), DLG_PASSWORD, PreparingProc, reinterpret_cast<LPARAM>(&args));
        ASSERT_NE(dialog, nullptr);
        HFONT font = reinterpret_cast<HFONT>(SendDlgItemMessageA(dialog, 2300, WM_GETFONT, 0, 0));
        // A null expected handle selects the weaker check: with index -1 the control may have
        // whatever font it was created with, as long as it is not the bold one.
        if (c.expected) {
            EXPECT_EQ(font, c.expected) << c.fontChoice;
        } else {
            EXPECT_NE(font, DialogBoldFont);
        }
        DestroyWindow(dialog);
    }
}

TEST(DialogBoxFromTable, ReturnsTheValueGivenToEndDialog) {
    StandInMainWindow main(100, 100, 600, 400);
    DialogAnswerer answerer;
    // The answer has to be arranged before the call, because DialogBoxFromTable does not return
    // until its dialog has ended. Each arrangement serves one dialog, so it is repeated for the
    // second call.
    answerer.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDRETRY); });
    EXPECT_EQ(DialogBoxFromTable(main.Handle(), DLG_PASSWORD_INCORRECT, EndingProc, 0), IDRETRY);
    answerer.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDCANCEL); });
    EXPECT_EQ(DialogBoxFromTable(main.Handle(), DLG_PASSWORD_INCORRECT, EndingProc, 0), IDCANCEL);
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST(DialogBoxFromTable, PassesTheInitialisationParameter) {
    StandInMainWindow main(100, 100, 600, 400);
    DialogAnswerer answerer;
    // Static because a lambda without captures can still reach it, and only such a lambda converts
    // to a plain dialog procedure. It outlives the test, so it is reset to 0 for repeated runs.
    static LPARAM seen;
    seen = 0;
    answerer.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, IDOK); });
    DialogBoxFromTable(
        main.Handle(), DLG_PASSWORD,
        [](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
            if (message == WM_INITDIALOG) seen = lParam;
            if (message == WM_COMMAND) EndDialog(dialog, LOWORD(wParam));
            return message == WM_INITDIALOG;
        },
        0x5A5A);
    EXPECT_EQ(seen, 0x5A5A);
}

TEST(DialogBoxFromTable, NoTemplateShowsInsufficientMemory) {
    StandInMainWindow main(100, 100, 600, 400);
    DialogAnswerer answerer;
    // DialogCount serves as an index without a template. Both calls fail, with 0 and a null
    // handle, and each shows its own message box, which makes the two boxes counted below.
    EXPECT_EQ(DialogBoxFromTable(main.Handle(), DialogCount, EndingProc, 0), 0);
    EXPECT_EQ(CreateDialogFromTable(main.Handle(), DialogCount, EndingProc, 0), nullptr);
    ASSERT_EQ(answerer.Boxes().size(), 2u);
    for (const auto& box : answerer.Boxes()) {
        EXPECT_EQ(box.text, "Insufficient memory.");
        EXPECT_EQ(box.caption, "Checkbook");
    }
}

TEST(DialogWhiteBrush, FallsBackToTheStockWhiteBrush) {
    // The brush is a global that other tests compare against, so it is put back at the end. The
    // checks are EXPECT rather than ASSERT so that a failure does not return before that. Stock
    // brushes need no deletion.
    HBRUSH saved = g_WhiteBrush;
    g_WhiteBrush = nullptr;
    EXPECT_EQ(DialogWhiteBrush(), static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    HBRUSH other = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    g_WhiteBrush = other;
    EXPECT_EQ(DialogWhiteBrush(), other);
    g_WhiteBrush = saved;
}

}  // namespace

namespace {

TEST(DialogBoxFromTable, SystemFailureIsPassedThroughWithoutAMessage) {
    StandInMainWindow main(100, 100, 600, 400);
    // Without the link class the About box's controls cannot all be created.
    ASSERT_TRUE(UnregisterClassA("HotLinkText", g_hInst));
    DialogAnswerer answerer;
    // A failure inside the system comes back as -1 with no message box, unlike a missing template,
    // which gives 0 and a box.
    EXPECT_EQ(DialogBoxFromTable(main.Handle(), DLG_ABOUT, EndingProc, 0), -1);
    EXPECT_EQ(CreateDialogFromTable(main.Handle(), DLG_ABOUT, EndingProc, 0), nullptr);
    EXPECT_TRUE(answerer.Boxes().empty());
    // PrepareDialogEnvironment does its work once per process, so it would not bring the class
    // back; later tests that open the About box depend on this line.
    RegisterHotLinkClass(g_hInst, "HAND", 0);
}

}  // namespace

TEST(DialogTextBoxes, TakeMoreThanFitsTheirWidthAndMaskPasswords) {
    // An 88-character account name must be typable in the name box, and no
    // password entry may show what is typed.
    StandInMainWindow main(120, 90, 760, 560);
    PrepareArgs args{DLG_CREATE_NAME, DialogFontBold, 0};
    HWND dialog =
        CreateDialogFromTable(main.Handle(), DLG_CREATE_NAME, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    HWND edit = GetDlgItem(dialog, 2120);
    // An edit control without automatic horizontal scrolling refuses characters once its width is
    // full. Wide letters reach that limit soon, so a count of 88 shows that the box scrolls.
    for (int i = 0; i < 88; ++i) SendMessageA(edit, WM_CHAR, 'W', 1);
    EXPECT_EQ(GetWindowTextLengthA(edit), 88);
    DestroyWindow(dialog);

    for (int index : {DLG_CREATE_PASSWORD, DLG_CONFIRM_PASSWORD, DLG_PASSWORD, DLG_REMOVE_PASSWORD,
                      DLG_CHANGE_PASSWORD, DLG_CONFIRM_NEW_PASSWORD}) {
        PrepareArgs passwordArgs{index, DialogFontBold, 0};
        HWND box =
            CreateDialogFromTable(main.Handle(), index, PreparingProc, reinterpret_cast<LPARAM>(&passwordArgs));
        ASSERT_NE(box, nullptr) << index;
        for (int id : {2300, 2301}) {
            HWND entry = GetDlgItem(box, id);
            // The dialogs differ in which of the two entries they have, so an absent one is passed
            // over.
            if (!entry) continue;
            // An edit control answers 0 when it shows its text openly and otherwise gives the
            // masking character.
            EXPECT_NE(SendMessageA(entry, EM_GETPASSWORDCHAR, 0, 0), 0) << "dialog " << index << " edit " << id;
        }
        DestroyWindow(box);
    }
}
