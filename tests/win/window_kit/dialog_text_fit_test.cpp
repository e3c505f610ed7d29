// Every text of every table dialog fits its control: measured with the font
// the control was given, against the size the control has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "window_kit/dialogs/dialog_layout.h"
#include "window_kit/dialogs/dialog_table.h"
#include "win/window_kit/expected_dialogs.h"
#include "win/support/test_windows.h"

namespace {

// What WM_INITDIALOG needs to lay the dialog out. It is passed by address, and a local variable in
// the test will do because that message arrives while the dialog is being created.
struct LayoutArgs {
    int index;
    int fontChoice;
};

INT_PTR CALLBACK PreparingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* args = reinterpret_cast<const LayoutArgs*>(lParam);
        PrepareDialog(dialog, args->index, args->fontChoice, 0);
        return TRUE;
    }
    // Messages other than WM_INITDIALOG go to the table dialogs' shared handling. The DPI test at
    // the end sends WM_DPICHANGED to a dialog with this procedure and depends on it being passed
    // on.
    return TableDialogDefault(dialog, message, wParam);
}

// Reads the text as the live control holds it, not as the table has it; anything past 511
// characters is cut off.
std::wstring ControlText(HWND control) {
    wchar_t text[512] = {};
    GetWindowTextW(control, text, 512);
    return text;
}

// Pixels a text needs: single line, or wrapped to width when wrap is set.
SIZE Measure(HWND control, const std::wstring& text, int width, UINT extraFormat) {
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT r = {0, 0, width, 0};
    // DT_CALCRECT only adjusts the rectangle and draws nothing. With DT_SINGLELINE the right edge
    // moves to the text's end, so a width of 0 will do. With DT_WORDBREAK the width is the limit
    // and the height grows, but a single word wider than the limit still widens the rectangle,
    // which is how a too narrow label is found.
    DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | extraFormat);
    // The control's font must not stay selected in a device context that is given back.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return {r.right - r.left, r.bottom - r.top};
}

// What does not fit, one line per control; empty when all fit.
std::string Clipped(HWND dialog, int index, int dpi) {
    std::string out;
    auto note = [&](const ExpectedControl& c, const char* why, int need, int have) {
        out += std::to_string(dpi) + " dpi, control " + std::to_string(c.id) + " \"" + c.text + "\": " + why +
               " needs " + std::to_string(need) + ", has " + std::to_string(have) + "\n";
    };
    // Turns a size at 96 DPI into one at the DPI tested. MulDiv rounds to the nearest pixel: 13 at
    // 144 DPI is 19.5 and becomes 20.
    auto scaled = [dpi](int pixels96) { return MulDiv(pixels96, dpi, 96); };
    RECT dialogClient;
    GetClientRect(dialog, &dialogClient);
    for (const ExpectedControl& c : ExpectedDialogs()[index].controls) {
        HWND control = GetDlgItem(dialog, c.id);
        // A control that is missing or has no text has nothing that could be cut off.
        if (!control) continue;
        const std::wstring text = ControlText(control);
        if (text.empty()) continue;
        // Only the part inside the dialog shows.
        RECT place;
        GetWindowRect(control, &place);
        // Converts both corners of the rectangle from screen to dialog coordinates, so they can be
        // compared with the dialog's client area.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
        // The brackets around std::min keep the min macro of windows.h from being expanded here.
        const int width = (std::min)(place.right, dialogClient.right) - place.left;
        const int height = (std::min)(place.bottom, dialogClient.bottom) - place.top;
        const LONG style = GetWindowLongW(control, GWL_STYLE);
        // SS_NOPREFIX means this only for a STATIC control; in other classes the same bit has
        // another meaning. With it "&" is drawn as a character, so it must be measured as one.
        const UINT prefix = (style & SS_NOPREFIX) && c.className == "STATIC" ? DT_NOPREFIX : 0;
        if (c.className == "STATIC") {
            const int kind = style & SS_TYPEMASK;
            // Other kinds of STATIC, such as icons and frames, do not show their text as wrapped
            // lines, so it is not measured.
            if (kind != SS_LEFT && kind != SS_CENTER && kind != SS_RIGHT) continue;
            const SIZE need = Measure(control, text, width, DT_WORDBREAK | DT_EXPANDTABS | prefix);
            if (need.cx > width) note(c, "width", need.cx, width);
            if (need.cy > height) note(c, "height", need.cy, height);
        } else if (c.className == "BUTTON") {
            const int kind = style & BS_TYPEMASK;
            const SIZE need = Measure(control, text, 0, DT_SINGLELINE);
            // A button's text does not get the full width. At 96 DPI a check box or radio button
            // loses 13 + 4 = 17 pixels, a group box 16 and any other button 6.
            int room = width;
            if (kind == BS_AUTOCHECKBOX || kind == BS_CHECKBOX || kind == BS_RADIOBUTTON ||
                kind == BS_AUTORADIOBUTTON)
                room -= scaled(13) + scaled(4);                    // the box and its gap
            else room -= 2 * scaled(kind == BS_GROUPBOX ? 8 : 3);  // frame and padding
            if (need.cx > room) note(c, "width", need.cx, room);
            if (need.cy > height) note(c, "height", need.cy, height);
        } else if (c.className == "HotLinkText") {
            // The link's text is measured as one line against the control's full size, with
            // nothing taken off for a frame.
            const SIZE need = Measure(control, text, 0, DT_SINGLELINE);
            if (need.cx > width) note(c, "width", need.cx, width);
            if (need.cy > height) note(c, "height", need.cy, height);
        }
    }
    return out;
}

class EveryDialogText : public testing::TestWithParam<int> {};

TEST_P(EveryDialogText, FitsItsControlAtTheScreensDpi) {
    const int index = GetParam();
    StandInMainWindow main(100, 80, 800, 600);
    // The Find dialog has a font choice of its own; laid out with the bold one, its texts would be
    // measured in the wrong font.
    LayoutArgs args{index, index == DLG_FIND ? DialogFontFind : DialogFontBold};
    HWND dialog = CreateDialogFromTable(main.Handle(), index, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    HDC screen = GetDC(nullptr);
    // The dialog was laid out for the screen it opened on, so its allowances must be scaled by
    // that screen's DPI and not by a fixed 96.
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(Clipped(dialog, index, dpi), "") << ExpectedDialogs()[index].title;
    DestroyWindow(dialog);
}

INSTANTIATE_TEST_SUITE_P(AllIndexes, EveryDialogText, testing::Range(0, static_cast<int>(DialogCount)));

// Wine scales nothing itself, so the layout for other screens is made in
// process: the dialog as created here, laid out again for each DPI.
class EveryDialogAtDpi : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(EveryDialogAtDpi, FitsTextsAndScalesTheTable) {
    const int index = std::get<0>(GetParam()), dpi = std::get<1>(GetParam());
    StandInMainWindow main(100, 80, 800, 600);
    LayoutArgs args{index, index == DLG_FIND ? DialogFontFind : DialogFontBold};
    HWND dialog = CreateDialogFromTable(main.Handle(), index, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    // The dialog already has its layout for the real screen; this lays it out over that for the
    // DPI under test.
    LayOutDialogAt(dialog, index, args.fontChoice, dpi);
    EXPECT_EQ(Clipped(dialog, index, dpi), "") << ExpectedDialogs()[index].title;

    const ExpectedDialog& want = ExpectedDialogs()[index];
    // Above 96 DPI the table's places are scaled (at 96 the template's stay).
    RECT client;
    GetClientRect(dialog, &client);
    if (dpi != 96) {
        // At 96 DPI one table unit is expected to be 2 pixels in both directions. A table width of
        // 136 is 272 pixels there and 408 at 144 DPI.
        EXPECT_EQ(client.right, MulDiv(2 * want.width, dpi, 96));
        EXPECT_EQ(client.bottom, MulDiv(2 * want.height, dpi, 96));
        // One control is taken as a sample of the scaled places: the first in the table.
        const ExpectedControl& last = want.controls[0];
        HWND control = GetDlgItem(dialog, last.id);
        RECT r;
        GetWindowRect(control, &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, MulDiv(2 * last.x, dpi, 96)) << last.id;
        EXPECT_EQ(r.top, MulDiv(2 * last.y, dpi, 96)) << last.id;
    }
    // Buttons are never given a smaller font: theirs is the dialog's in points.
    HWND ok = GetDlgItem(dialog, index == DLG_PASSWORD_INCORRECT ? 4 : 2);
    // Dialogs without a button 2 are checked by their button 1.
    if (!ok) ok = GetDlgItem(dialog, 1);
    ASSERT_NE(ok, nullptr);
    LOGFONTW face = {};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(ok, WM_GETFONT, 0, 0)), sizeof face, &face);
    // A negative lfHeight gives the height of the characters in pixels, and a point is 1/72 inch.
    // 10 points are 13 pixels at 96 DPI and 20 at 144; the Find dialog's 9 points are 18 at 144.
    EXPECT_EQ(face.lfHeight, -MulDiv(index == DLG_FIND ? 9 : 10, dpi, 72));
    DestroyWindow(dialog);
}

// Pairs each dialog with each of the four DPI values, every pair being a test of its own.
INSTANTIATE_TEST_SUITE_P(AllIndexes, EveryDialogAtDpi,
                         testing::Combine(testing::Range(0, static_cast<int>(DialogCount)),
                                          testing::Values(96, 120, 144, 192)));

}  // namespace

namespace {
// The About box's icon is the icon's own drawing for the DPI, not the
// 32-pixel one stretched.
TEST(AboutIconAtDpi, IsTheDrawingOfItsSize) {
    StandInMainWindow main(100, 80, 800, 600);
    LayoutArgs args{DLG_ABOUT, DialogFontBold};
    HWND dialog = CreateDialogFromTable(main.Handle(), DLG_ABOUT, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    for (int dpi : {144, 192}) {
        LayOutDialogAt(dialog, DLG_ABOUT, DialogFontBold, dpi);
        HICON icon = reinterpret_cast<HICON>(SendDlgItemMessageW(dialog, 2500, STM_GETICON, 0, 0));
        ASSERT_NE(icon, nullptr);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour = {};
        // A black-and-white icon has no colour bitmap, so its mask is measured. Such a mask is
        // twice as high as the icon, but only the width is compared.
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
        // GetIconInfo makes new bitmaps that the caller has to delete, and the size must be read
        // before that. The icon itself is not deleted here.
        if (info.hbmColor) DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        // 48 pixels at 144 DPI and 64 at 192.
        EXPECT_EQ(colour.bmWidth, MulDiv(32, dpi, 96)) << dpi;
    }
    DestroyWindow(dialog);
}
}  // namespace

namespace {
// Moved to a screen of another DPI, an open dialog is laid out again there,
// around the same centre, and comes back when moved back.
TEST(DialogDpiChange, LaysTheOpenDialogOutAgainAroundItsCentre) {
    StandInMainWindow main(100, 80, 800, 600);
    LayoutArgs args{DLG_ACCOUNT_INFO, DialogFontBold};
    HWND dialog =
        CreateDialogFromTable(main.Handle(), DLG_ACCOUNT_INFO, PreparingProc, reinterpret_cast<LPARAM>(&args));
    ASSERT_NE(dialog, nullptr);
    // Measured in screen coordinates, while boxLeft below is relative to the dialog: one shows
    // where the dialog stands, the other how its inside is laid out.
    auto centre = [dialog] {
        RECT r;
        GetWindowRect(dialog, &r);
        return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    };
    auto boxLeft = [dialog] {
        RECT r;
        GetWindowRect(GetDlgItem(dialog, 2320), &r);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        return r.left;
    };
    const POINT before = centre();
    // Ends at 96 so that the way back is tested too, not only growing.
    for (int dpi : {144, 192, 96}) {
        // Takes the place of the rectangle Windows suggests with this message. It is far too small
        // for the dialog, so the checks below hold only if the layout comes from the table.
        RECT suggested = {0, 0, 10, 10};
        SendMessageW(dialog, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        // The box starts at 112 pixels at 96 DPI, so 168 is expected at 144 and 224 at 192.
        EXPECT_EQ(boxLeft(), MulDiv(112, dpi, 96)) << dpi;
        // One pixel is allowed because halving an odd width or height drops half a pixel. Each
        // step is compared with the first centre, so a drift that adds up is noticed.
        EXPECT_LE(std::abs(centre().x - before.x), 1) << dpi;
        EXPECT_LE(std::abs(centre().y - before.y), 1) << dpi;
        EXPECT_EQ(Clipped(dialog, DLG_ACCOUNT_INFO, dpi), "");
    }
    DestroyWindow(dialog);
}
}  // namespace
