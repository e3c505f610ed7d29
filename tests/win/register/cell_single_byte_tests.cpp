// A grid cell keeps a typed letter only when the account file can store it as
// it was typed (one byte of code page 1252); any other letter is refused with
// the beep, never stored as a look-alike.  A paste is cut there, as at the
// field's length.
#include <string>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "shell/main_window.h"
#include "win/register/grid_fixture.h"
#include "win/support/message_pump.h"
#include "win/support/test_window.h"

namespace {
// One WM_CHAR per UTF-16 code unit, as the keyboard sends to a wide window.
void TypeWide(const std::wstring& text) {
    for (wchar_t unit : text) SendMessageW(GetFocus(), WM_CHAR, unit, 1);
    PumpMessages();
}

bool PutWideOnClipboard(const std::wstring& text) {
    if (!OpenClipboard(g_hWndMain)) return false;
    EmptyClipboard();
    size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (memory) {
        memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!put) GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}
}  // namespace

using CellSingleByte = GridTest;

TEST_F(CellSingleByte, ALetterTheFileCannotStoreIsRefusedWithABeep) {
    const struct {
        int field;
        std::wstring typed;
        std::string kept;  // the bytes the record would store
        int beeps;
    } cases[] = {
        {DESCRIPTION_FLD, L"\u03A9mega \u0141\u00D3D\u0179 \u00E9", "mega \xD3" "D \xE9", 3},
        // In the code page, though its UTF-16 value is not its byte.
        {DESCRIPTION_FLD, L"5 \u20AC \u2013 \u201Cok\u201D", "5 \x80 \x96 \x93ok\x94", 0},
        {DESCRIPTION_FLD, L"a\U0001F600b", "ab", 1},  // a surrogate pair is one letter, one beep
        {NUM_FLD, L"\u0141" "1", "1", 1},
        {DATE_FLD, L"01\u221515", "0115", 1},
        {PAYMENT_FLD, L"\u0661" "2", "2", 1},
    };
    OpenAccount({{"20240101", "", "Coffee", 4.5, 0, false}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.field) + " " + c.kept);
        TestGrid().FocusCell(0, c.field);
        SetCell(0, c.field, "");
        int before = Beeps();
        TypeWide(c.typed);
        EXPECT_EQ(CellText(0, c.field), c.kept);
        EXPECT_EQ(Beeps() - before, c.beeps);
    }
    EXPECT_TRUE(answerer_.Boxes().empty());
}

TEST_F(CellSingleByte, APasteIsCutBeforeTheFirstLetterTheFileCannotStore) {
    const struct {
        std::wstring pasted;
        std::string kept;
        int beeps;
    } cases[] = {
        {L"Caf\u00E9 \u20AC5", "Caf\xE9 \x80" "5", 0},
        {L"Omega \u03A9 fund", "Omega ", 1},
        {L"\u0141\u00F3d\u017A", "", 1},
    };
    OpenAccount({{"20240101", "", "Coffee", 4.5, 0, false}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        ASSERT_TRUE(PutWideOnClipboard(c.pasted)) << "the clipboard could not be set: error " << GetLastError();
        TestGrid().FocusCell(0, DESCRIPTION_FLD);
        SetCell(0, DESCRIPTION_FLD, "");
        int before = Beeps();
        SendMessageW(GetFocus(), WM_PASTE, 0, 0);
        PumpMessages();
        EXPECT_EQ(CellText(0, DESCRIPTION_FLD), c.kept);
        EXPECT_EQ(Beeps() - before, c.beeps);
    }
    // What went in is a change of the record, as any paste.
    TestGrid().FocusCell(0, DESCRIPTION_FLD);
    SetCell(0, DESCRIPTION_FLD, "");
    TestLedger().DiscardChanges();
    ASSERT_TRUE(PutWideOnClipboard(L"Rent \u0141"));
    SendMessageW(GetFocus(), WM_PASTE, 0, 0);
    Key(VK_TAB);
    EXPECT_EQ(std::string(TestLedger().head->record.description), "Rent ");
    EXPECT_TRUE(TestLedger().Modified());
}

TEST_F(CellSingleByte, TheEditMenusPasteIsCutTheSameWay) {
    OpenAccount({{"20240101", "", "Coffee", 4.5, 0, false}});
    ASSERT_TRUE(PutWideOnClipboard(L"ab\u0141c")) << "the clipboard could not be set: error " << GetLastError();
    TestGrid().FocusCell(0, DESCRIPTION_FLD);
    SetCell(0, DESCRIPTION_FLD, "");
    HWND cell = GetFocus();
    // The menu's loop takes the queued "p" for its Paste item.
    PostMessageW(cell, WM_CHAR, L'p', 0);
    int before = Beeps();
    SendMessageW(cell, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(cell), MAKELPARAM(10, 10));
    PumpMessages();
    EXPECT_EQ(CellText(0, DESCRIPTION_FLD), "ab");
    EXPECT_EQ(Beeps() - before, 1);
}
