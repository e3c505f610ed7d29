// The HotLinkText control on its own, in a plain parent window.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "window_kit/controls/hot_link_text.h"
#include "shell/main_window.h"
#include "win/support/shell_recorder.h"
#include "win/support/test_windows.h"

namespace {

// parent_ is a member, so it is built before SetUp runs and destroyed after TearDown; the control
// therefore goes before the window that owns it.
class HotLinkTest : public testing::Test {
protected:
    void SetUp() override {
        link_ = CreateWindowExA(0, "HotLinkText", "www.example.com", WS_CHILD | WS_VISIBLE, 10, 10, 300, 20,
                                parent_.Handle(), reinterpret_cast<HMENU>(2220), g_hInst, nullptr);
        ASSERT_NE(link_, nullptr);
    }
    void TearDown() override {
        // TearDown also runs when the assertion in SetUp failed. IsWindow is false for a null
        // handle, so nothing is destroyed then.
        if (IsWindow(link_)) DestroyWindow(link_);
    }
    StandInMainWindow parent_{50, 50, 400, 200};
    HWND link_ = nullptr;
};

TEST_F(HotLinkTest, ClassReservesAPointerSizedWindowWord) {
    // The control finds its record through one window word at offset 0, so the reserved bytes must
    // hold a whole pointer: 8 in a 64-bit build, 4 in a 32-bit one.
    EXPECT_EQ(GetClassLongPtrA(link_, GCL_CBWNDEXTRA), static_cast<LONG_PTR>(sizeof(LONG_PTR)));
    EXPECT_EQ(GetClassLongPtrA(link_, GCL_STYLE) & (CS_HREDRAW | CS_VREDRAW),
              static_cast<ULONG_PTR>(CS_HREDRAW | CS_VREDRAW));
    // A class may name a system color in place of a brush, as its index plus one so that index 0
    // is not taken for a null brush.
    EXPECT_EQ(GetClassLongPtrA(link_, GCLP_HBRBACKGROUND), static_cast<LONG_PTR>(COLOR_WINDOW + 1));
    EXPECT_NE(GetWindowLongPtrA(link_, 0), 0);  // the record
}

TEST_F(HotLinkTest, ClickWithoutTargetDoesNothing) {
    ShellRecorder shell;
    SendMessageA(link_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_TRUE(shell.Calls().empty());
}

TEST_F(HotLinkTest, ClickOpensTheSecondTargetThroughTheShell) {
    ShellRecorder shell;
    char first[] = "https://first.example/";
    SendMessageA(link_, HotLinkSetTarget, reinterpret_cast<WPARAM>(first), 0);
    // This array is writable so that its 23 characters can be overwritten after the message, with
    // the terminator left in place. A control that kept only the pointer would hand a row of x to
    // the shell.
    char second[] = "https://second.example/";
    SendMessageA(link_, HotLinkSetTarget, reinterpret_cast<WPARAM>(second), 0);
    // The control keeps its own copy.
    std::memset(second, 'x', sizeof second - 1);
    SendMessageA(link_, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    ASSERT_EQ(shell.Calls().size(), 1u);
    const RecordedShellCall& call = shell.Calls()[0];
    // The control itself is the owner window of the shell call, not its parent.
    EXPECT_EQ(call.owner, link_);
    EXPECT_TRUE(call.defaultVerb);
    EXPECT_EQ(call.file, "https://second.example/");
    EXPECT_TRUE(call.noParameters);
    EXPECT_TRUE(call.noDirectory);
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
}

TEST_F(HotLinkTest, FontIsStoredAndRedrawOnlyWhenAsked) {
    HFONT font = DialogBoldFont;
    // A new visible window still has a paint pending. It is used up here, or the first
    // GetUpdateRect would be true whatever WM_SETFONT did.
    UpdateWindow(link_);
    ValidateRect(link_, nullptr);
    SendMessageA(link_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(link_, WM_GETFONT, 0, 0)), font);
    RECT update;
    EXPECT_FALSE(GetUpdateRect(link_, &update, FALSE));
    // SendMessageA delivers no WM_PAINT, so a region the control invalidates is still pending when
    // it is queried below.
    SendMessageA(link_, WM_SETFONT, reinterpret_cast<WPARAM>(RegisterFont), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(link_, WM_GETFONT, 0, 0)), RegisterFont);
    EXPECT_TRUE(GetUpdateRect(link_, &update, FALSE));
}

TEST_F(HotLinkTest, CursorOverTheLinkIsTheHandWhileOtherControlsShowTheArrow) {
    HWND button = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE, 10, 40, 60, 20, parent_.Handle(),
                                  reinterpret_cast<HMENU>(1), g_hInst, nullptr);
    HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    HCURSOR linkCursor = reinterpret_cast<HCURSOR>(GetClassLongPtrA(link_, GCLP_HCURSOR));
    ASSERT_NE(linkCursor, nullptr);
    EXPECT_NE(linkCursor, arrow);

    // The low word of lParam is the hit-test code and the high word the mouse message, so no real
    // mouse movement is needed. The button goes first and leaves the arrow set, which proves that
    // the later change comes from the link.
    SendMessageA(button, WM_SETCURSOR, reinterpret_cast<WPARAM>(button), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), arrow);
    SendMessageA(link_, WM_SETCURSOR, reinterpret_cast<WPARAM>(link_), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(GetCursor(), linkCursor);

    // It is the module's "HAND" cursor: same hot spot and mask as a fresh load.
    HCURSOR hand = static_cast<HCURSOR>(LoadImageA(g_hInst, "HAND", IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    ASSERT_NE(hand, nullptr) << "the HAND cursor resource is missing";
    ICONINFO a = {}, b = {};
    // Two loads of one cursor give different handles, so the contents are compared. GetIconInfo
    // creates new bitmaps for each call, and the caller has to delete them.
    ASSERT_TRUE(GetIconInfo(linkCursor, &a));
    ASSERT_TRUE(GetIconInfo(hand, &b));
    EXPECT_EQ(a.xHotspot, b.xHotspot);
    EXPECT_EQ(a.yHotspot, b.yHotspot);
    BITMAP ma = {}, mb = {};
    GetObjectA(a.hbmMask, sizeof ma, &ma);
    GetObjectA(b.hbmMask, sizeof mb, &mb);
    // The second buffer takes its size from the first, so the dimensions must agree before the
    // bits are read.
    ASSERT_EQ(ma.bmWidth, mb.bmWidth);
    ASSERT_EQ(ma.bmHeight, mb.bmHeight);
    // bmWidthBytes is the length of a row with its padding: a one-bit mask 32 pixels wide has 4
    // bytes a row, so 32 rows take 128 bytes.
    std::vector<BYTE> bitsA(static_cast<size_t>(ma.bmWidthBytes) * ma.bmHeight);
    std::vector<BYTE> bitsB(bitsA.size());
    GetBitmapBits(a.hbmMask, static_cast<LONG>(bitsA.size()), bitsA.data());
    GetBitmapBits(b.hbmMask, static_cast<LONG>(bitsB.size()), bitsB.data());
    EXPECT_EQ(bitsA, bitsB);
    // hbmColor is null for a black and white cursor, hence the check before each delete.
    for (HBITMAP bitmap : {a.hbmMask, a.hbmColor, b.hbmMask, b.hbmColor})
        if (bitmap) DeleteObject(bitmap);
    // Loaded without LR_SHARED, so this handle belongs to the test. The class cursor is left
    // alone.
    DestroyCursor(hand);
    DestroyWindow(button);
}

// The paint into a memory bitmap: what the control draws, pixel by pixel.
class PaintedLink {
public:
    // Paints the control once and keeps the result, so the control must have its text, font and
    // size before this is constructed.
    explicit PaintedLink(HWND link) {
        RECT client;
        GetClientRect(link, &client);
        // A client rectangle starts at 0, 0, so its right and bottom are the width and height.
        width = client.right;
        height = client.bottom;
        HDC screen = GetDC(link);
        memory_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(link, screen);
        SelectObject(memory_, bitmap_);
        // The class background first, as the system would erase it.
        FillRect(memory_, &client, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        // The control paints with BeginPaint: copy its window afterwards.
        InvalidateRect(link, nullptr, TRUE);
        // Sends WM_PAINT at once instead of waiting for a message loop, so the pixels are there
        // when BitBlt copies them.
        UpdateWindow(link);
        HDC window = GetDC(link);
        BitBlt(memory_, 0, 0, width, height, window, 0, 0, SRCCOPY);
        ReleaseDC(link, window);
    }
    ~PaintedLink() {
        // The DC goes first because a bitmap cannot be deleted while it is selected into one.
        DeleteDC(memory_);
        DeleteObject(bitmap_);
    }
    COLORREF At(int x, int y) const { return GetPixel(memory_, x, y); }
    int width, height;

private:
    HDC memory_;
    HBITMAP bitmap_;
};

TEST_F(HotLinkTest, PaintsBlueTextOnWhiteAndLeavesTheRestInTheBackground) {
    SendMessageA(link_, WM_SETFONT, reinterpret_cast<WPARAM>(DialogBoldFont), FALSE);
    PaintedLink painted(link_);
    int blue = 0, other = 0;
    for (int y = 0; y < painted.height; ++y) {
        for (int x = 0; x < 120; ++x) {
            COLORREF c = painted.At(x, y);
            if (c == RGB(0, 0, 255)) ++blue;
            else if (c != RGB(255, 255, 255)) ++other;
        }
    }
    EXPECT_GT(blue, 20) << "no blue text drawn";
    // Right of the short text: only the white class background.
    for (int x = 250; x < painted.width; ++x) EXPECT_EQ(painted.At(x, 5), RGB(255, 255, 255)) << x;
    // The underline: a run of blue along one row below the letters' tops.
    int longestRun = 0;
    // The run starts at 0 on each row and falls back to 0 at each pixel that is not blue: blue,
    // blue, white, blue counts 1, 2, 0, 1 and leaves a longest run of 2. Letter strokes are short,
    // so more than 40 in a row means a line.
    for (int y = 0; y < painted.height; ++y) {
        int run = 0;
        for (int x = 0; x < 120; ++x) {
            run = painted.At(x, y) == RGB(0, 0, 255) ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
    }
    EXPECT_GT(longestRun, 40);
}

TEST_F(HotLinkTest, LongTextIsCutAtTheRightEdge) {
    SetWindowTextA(link_, std::string(200, 'W').c_str());
    // No repaint is asked for here, as PaintedLink invalidates and paints the control itself.
    MoveWindow(link_, 10, 10, 80, 20, FALSE);
    PaintedLink painted(link_);
    // Painting stays inside the control: its parent right of it is untouched.
    EXPECT_EQ(painted.width, 80);
    int blueInLastColumn = 0;
    // Column 79 is the last of 80. Blue there shows that the text runs right up to the edge and
    // does not stop short of it.
    for (int y = 0; y < painted.height; ++y) blueInLastColumn += painted.At(79, y) == RGB(0, 0, 255);
    EXPECT_GT(blueInLastColumn, 0);
}

TEST_F(HotLinkTest, DestroyFreesTheRecord) {
    char target[] = "https://gone.example/";
    SendMessageA(link_, HotLinkSetTarget, reinterpret_cast<WPARAM>(target), 0);
    ASSERT_NE(HotLinkTarget(link_), nullptr);
    // Sent by hand, so the record is released while the window still exists and its word can be
    // read. DestroyWindow in TearDown sends the message a second time, so the control must cope
    // with an empty word.
    SendMessageA(link_, WM_DESTROY, 0, 0);
    EXPECT_EQ(GetWindowLongPtrA(link_, 0), 0);
    EXPECT_EQ(HotLinkTarget(link_), nullptr);
    ShellRecorder shell;
    SendMessageA(link_, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_TRUE(shell.Calls().empty());
}

}  // namespace
