// The painted panel: frame lines, separators, headings and labels at their
// pixels, the first paint's font set-up, and the window title.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "main_window_fixture.h"
#include "register_view/painting.h"
#include "register_view/main_window_layout.h"
#include "storage/account_file.h"
#include "win/support/dialog_answerer.h"
#include "win/support/test_window.h"

namespace {
constexpr COLORREF Background = RGB(10, 200, 30);  // a colour the painting never uses

// A 24-bit memory canvas the size of a maximised layout.
class Canvas {
public:
    // The bitmap must be selected before filling, because a new memory DC has just a one-pixel
    // monochrome surface. The fill gives the whole canvas a known colour, so a pixel the drawing
    // leaves alone can be told from a painted one.
    Canvas() {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = Width;
        // The negative height puts row 0 at the top, as in a window.
        info.bmiHeader.biHeight = -Height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        RECT all = {0, 0, Width, Height};
        HBRUSH brush = CreateSolidBrush(Background);
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
        oldFont_ = SelectObject(dc_, RegisterFont);
    }
    ~Canvas() {
        // GDI does not delete a bitmap that is still selected into a DC, so the old objects go
        // back first. RegisterFont is shared and is not deleted here.
        SelectObject(dc_, oldFont_);
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    HDC Dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    // Bounding box of the pixels in r that are neither the background nor light grey.
    RECT Ink(RECT r) const {
        // Starts inside out, so an area without ink returns left greater than right, which the
        // callers test for. Right and bottom lie one past the last ink pixel: a single pixel at 5,
        // 10 gives 5, 10, 6, 11.
        RECT box = {r.right, r.bottom, r.left - 1, r.top - 1};
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                COLORREF c = At(x, y);
                // Text is drawn on a light grey background, so grey is skipped along with the
                // canvas colour and the letters remain.
                if (c == Background || c == RGB(192, 192, 192)) continue;
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
        return box;
    }
    static constexpr int Width = 1100, Height = 560;

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_, oldFont_;
};

constexpr COLORREF Black = RGB(0, 0, 0), LightGrey = RGB(192, 192, 192), White = RGB(255, 255, 255),
                   DarkGrey = RGB(128, 128, 128);

// Runs the drawing tests once for each horizontal offset of the panel. The offset and the client
// width reach the drawing as globals, not as arguments, so they are set here and put back in
// TearDown.
class PaintTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        savedOffset_ = GridOffsetX;
        savedWidth_ = ClientWidth;
        GridOffsetX = GetParam();
        ClientWidth = 792;
    }
    void TearDown() override {
        GridOffsetX = savedOffset_;
        ClientWidth = savedWidth_;
    }
    int savedOffset_, savedWidth_;
};
}  // namespace

TEST_P(PaintTest, FrameLinesAndSeparatorsAreAtTheirPixels) {
    Canvas canvas;
    DrawFrame(canvas.Dc());
    // x1 and h are the outline's last pixels themselves, not one past them: with offset 0 the
    // right edge is painted at x 792, with offset 244 at x 1036.
    const int x0 = GridOffsetX, x1 = GridOffsetX + 792, h = 546;
    struct Pixel {
        int x, y;
        COLORREF colour;
        const char* what;
    };
    // The corners also fix the drawing order: row 1 is light grey, yet its pixel at x1 - 1 must be
    // black, so the shadow covers the highlight. The two long lines stop early, so with offset 0
    // pixel 788 is painted and 789 is not.
    const Pixel pixels[] = {
        {x0, 0, Black, "outline top left"},
        {x0 + 400, 0, Black, "outline top"},
        {x1, 0, Black, "outline top right"},
        {x1, 300, Black, "outline right"},
        {x1, h, Black, "outline bottom right"},
        {x0 + 400, h, Black, "outline bottom"},
        {x0, h, Black, "outline bottom left"},
        {x0, 300, Black, "outline left"},
        {x0 + 1, 300, LightGrey, "first highlight left"},
        {x0 + 400, 1, LightGrey, "first highlight top"},
        {x0 + 1, 1, LightGrey, "first highlight corner"},
        {x1 - 1, 1, Black, "inner shadow top right"},
        {x1 - 1, 300, Black, "inner shadow right"},
        {x0 + 400, h - 1, Black, "inner shadow bottom"},
        {x0 + 2, 300, White, "second highlight left"},
        {x0 + 400, 2, White, "second highlight top"},
        {x1 - 2, 2, DarkGrey, "second shadow top right"},
        {x1 - 2, 300, DarkGrey, "second shadow right"},
        {x0 + 400, h - 2, DarkGrey, "second shadow bottom"},
        {x0 + 3, 484, DarkGrey, "grid line start"},
        {x1 - 4, 484, DarkGrey, "grid line end"},
        {x1 - 3, 484, Background, "grid line leaves out its last pixel"},
        {x0 + 3, 26, DarkGrey, "heading line start"},
        {x1 - 4, 26, DarkGrey, "heading line end"},
        {x1 - 3, 26, Background, "heading line leaves out its last pixel"},
        {x0 + 3, 3, Background, "inside the panel"},
        {x0 + 400, 300, Background, "inside the panel"},
        {x0 + 400, 483, Background, "above the grid line"},
        {x0 + 400, 485, Background, "below the grid line"},
        {x1 + 1, 300, Background, "right of the panel"},
        {x0 + 400, h + 1, Background, "below the panel"},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(canvas.At(p.x, p.y), p.colour) << p.what << " at " << p.x << "," << p.y;
    // With offset 0 this pixel would lie outside the bitmap, where GetPixel returns an error value
    // instead of a colour.
    if (x0 > 0) {
        EXPECT_EQ(canvas.At(x0 - 1, 300), Background) << "left of the panel";
    }
}

TEST_P(PaintTest, HeadingsAndLabelsSitInTheirBoxes) {
    Canvas canvas;
    DrawHeadings(canvas.Dc());
    const int x0 = GridOffsetX;
    struct Box {
        int left, right;
    };
    // Left and right edges relative to the panel. Each box begins where the one before it ends, so
    // text running over an edge disturbs the measurements of two headings.
    const Box headings[] = {{0, 21}, {21, 87}, {87, 125}, {125, 509}, {509, 589}, {589, 669}, {669, 759}};
    for (const Box& b : headings) {
        RECT ink = canvas.Ink({x0 + b.left, 3, x0 + b.right, 27});
        ASSERT_LT(ink.left, ink.right) << "no text in heading box at " << b.left;
        EXPECT_GE(ink.top, 3);
        EXPECT_LE(ink.bottom, 27);
        // Vertically centred in the 24-pixel box.
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 15.0, 3.0) << b.left;
        // Takes the panel's offset away again, so the same expected centres serve both runs.
        double centre = (ink.left + ink.right) / 2.0 - x0;
        if (b.left == 0) {
            // " R": the leading space puts the letter right of the box's centre.
            EXPECT_GT(centre, (b.left + b.right) / 2.0) << "heading R";
        } else {
            // For the box from 21 to 87 the centre is 54, so ink centred between 51.5 and 56.5
            // passes.
            EXPECT_NEAR(centre, (b.left + b.right) / 2.0, 2.5) << b.left;
        }
    }
    // Nothing is drawn between the boxes' rows and the labels.
    RECT between = canvas.Ink({x0, 28, x0 + 790, 504});
    // An empty search area comes back inside out, so this holds when no ink was found.
    EXPECT_GE(between.left, between.right);

    // Labels end just left of their value fields: the trailing blanks keep a gap.
    const Box labels[] = {{17, 122}, {400, 547}};
    // The number of blanks each label's text ends with. They leave no ink but push the letters
    // left, so the first label's ink ends one blank's width before 122 and the second's two before
    // 547.
    const int blanks[] = {1, 2};
    SIZE blank;
    // Measured in the font the canvas holds, so the expected gap follows the font in use.
    GetTextExtentPoint32A(canvas.Dc(), " ", 1, &blank);
    for (int i = 0; i < 2; ++i) {
        RECT ink = canvas.Ink({x0 + labels[i].left, 505, x0 + labels[i].right, 529});
        ASSERT_LT(ink.left, ink.right) << "label " << i;
        EXPECT_NEAR(ink.right - x0, labels[i].right - blanks[i] * blank.cx, 2.5) << "label " << i;
        EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 517.0, 3.0) << "label " << i;
    }
    // The text background is the window's light grey.
    EXPECT_EQ(GetBkColor(canvas.Dc()), LightGrey);
}

// The second offset is that of a maximised window. The panel then ends at 244 + 792 = 1036, still
// inside the 1100-pixel canvas.
INSTANTIATE_TEST_SUITE_P(NormalAndMaximised, PaintTest, testing::Values(0, 244));

TEST(MainTitle, PlainOrWithTheAccountName) {
    // A small hidden window is enough to carry a title, so the main window is not needed here.
    HWND window = CreateWindowExA(0, "static", "x", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    // The account header is shared with other tests; this copy goes back at the end.
    ACCOUNTDATA saved = TestAccount().header;
    // The name field holds 89 bytes, as the unterminated case below shows, so 88 letters and the
    // terminator fill it exactly.
    const std::string longest(88, 'W');
    const struct {
        const char* name;
        bool withName;
        std::string expected;
    } cases[] = {
        {"Household", true, "Tillory - [Household]"},
        {"Household", false, "Tillory"},
        {"", true, "Tillory - []"},
        {longest.c_str(), true, "Tillory - [" + longest + "]"},
    };
    for (const auto& c : cases) {
        std::memset(TestAccount().header.accountName, 0, sizeof TestAccount().header.accountName);
        std::strcpy(TestAccount().header.accountName, c.name);
        SetMainTitle(window, c.withName ? &TestAccount().header : nullptr);
        char text[200] = {};
        GetWindowTextA(window, text, sizeof text);
        EXPECT_EQ(text, c.expected);
    }
    // A damaged header without a terminator: the title stops at the field's end.
    std::memset(TestAccount().header.accountName, 'Q', sizeof TestAccount().header.accountName);
    TestAccount().header.statementBalance = 0;
    SetMainTitle(window, &TestAccount().header);
    char text[200] = {};
    GetWindowTextA(window, text, sizeof text);
    EXPECT_EQ(std::string(text), "Tillory - [" + std::string(89, 'Q') + "]");
    TestAccount().header = saved;
    DestroyWindow(window);
}

TEST_F(MainWindowTest, FirstPaintSetsTheFontAndMarginsOnEveryEditControlAndFourDigitsFitTheNumCell) {
    ASSERT_NE(Create(), nullptr);
    // Create has let the first paint pass without its set-up, so it is armed again here.
    FirstPaintPending = true;
    // The start-up choice runs inside this paint: quit it at once.
    DialogAnswerer answerer;
    // The dialog runs inside UpdateWindow, which does not return before it closes, so its handler
    // has to be in place first.
    answerer.HandleNextDialog([](HWND dialog) { DialogAnswerer::Click(dialog, 2); });
    InvalidateRect(window, nullptr, TRUE);
    // Sends WM_PAINT straight to the window, so the results can be checked as soon as it returns.
    UpdateWindow(window);
    EXPECT_FALSE(FirstPaintPending);
    for (HWND control : ControlHandles) {
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), RegisterFont);
        // The result packs the left margin into the low word and the right one into the high word.
        LRESULT margins = SendMessageA(control, EM_GETMARGINS, 0, 0);
        EXPECT_EQ(LOWORD(margins), CellMargin);
        EXPECT_EQ(HIWORD(margins), CellMargin);
    }
    // Typed straight into the edit class (the grid's subclass is not under test here).
    for (int row : {0, 18}) {
        // A row takes seven consecutive handles, so this picks index 2 for row 0 and index 128 for
        // row 18.
        HWND num = ControlHandles[7 * row + 2];
        SetWindowTextA(num, "");
        for (char c : std::string("9999")) CallWindowProcA(g_EditClassProc, num, WM_CHAR, c, 1);
        char text[16] = {};
        GetWindowTextA(num, text, sizeof text);
        EXPECT_STREQ(text, "9999") << "row " << row;
    }
    PumpMessages();
}

TEST_F(MainWindowTest, LaterPaintsDoNotSetTheFontAgainNorStartTheAccountChoice) {
    ASSERT_NE(Create(), nullptr);  // first paint already done
    // A foreign font serves as a marker: if a later paint set the fonts again, the control would
    // no longer report it.
    HFONT other = CreateFontA(-20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New");
    SendMessageA(ControlHandles[5], WM_SETFONT, reinterpret_cast<WPARAM>(other), FALSE);
    DialogAnswerer answerer;
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(ControlHandles[5], WM_GETFONT, 0, 0)), other);
    // No answer was arranged, so an account choice started by this paint would be counted here.
    EXPECT_EQ(answerer.UnexpectedDialogs(), 0);
    EXPECT_TRUE(answerer.Boxes().empty());
    // A control does not own the font it is given, so it gets the shared one back before this one
    // is deleted.
    SendMessageA(ControlHandles[5], WM_SETFONT, reinterpret_cast<WPARAM>(RegisterFont), FALSE);
    DeleteObject(other);
}
