// Every dialog edit takes as many characters as its entry keeps, and a key
// past that is refused with the beep: nothing is cut without a word.
#include <cstring>
#include <string>
#include <vector>

#include "register_view/grid_beep.h"
#include "shell/main_window.h"
#include "win/support/clipboard.h"
#include "workflow_fixture.h"
#include "workflows/account_workflows.h"
#include "workflows/find_dialog.h"
#include "win/support/test_window.h"

namespace {
// Opens dialogs through the main window's WM_COMMAND and records what one edit control does with
// typed and pasted text. A table row names the command, the answers that lead to the wanted step
// and the edit's id. Handlers are queued on answers before the command is sent, and they fill a
// Seen that is checked once the command has returned. The Find dialog stays open instead, so its
// edit is driven after the command. Beeps go to one shared counter, which is why the helpers
// compare it before and after each action.
constexpr int CmdCreateAccount = 1002, CmdPrint = 1007, CmdBalance = 1010, CmdRename = 1030,
              CmdCreatePassword = 1035, CmdFind = 1040;

// Global because CountBeep takes no argument through which a fixture could be reached.
int g_beeps = 0;
void CountBeep() { ++g_beeps; }

// The -1 values match no expected result, so a handler that never ran, or a helper that returned
// early, makes the test fail instead of passing on defaults.
struct Seen {
    int limit = -1;
    std::string kept, pasted;
    int beeps = -1, pasteBeeps = -1;
};

// Types limit + 1 characters into the edit, one WM_CHAR each, as the keyboard does.
void TypePastTheLimit(HWND dialog, int edit, int limit, Seen& seen) {
    HWND control = GetDlgItem(dialog, edit);
    seen.limit = static_cast<int>(SendMessageA(control, EM_GETLIMITTEXT, 0, 0));
    // Setting the text is not held back by the edit's limit; it empties the control so that the
    // count of typed characters starts at zero.
    SetWindowTextA(control, "");
    int before = g_beeps;
    // The loop runs to i == limit, one key too many: with a limit of 8 it sends 0 to 8, so
    // "01234567" stays and the last key gives the one beep.
    for (int i = 0; i <= limit; ++i) SendMessageA(control, WM_CHAR, i % 10 + '0', 1);
    seen.beeps = g_beeps - before;
    seen.kept = DialogAnswerer::ItemText(dialog, edit);
    // A paste longer than the limit.
    SetWindowTextA(control, "");
    // With a limit of 8 this offers 13 letters, of which 8 should stay. On a clipboard failure
    // pasteBeeps remains -1 and pasted stays empty, which Expect reports.
    if (!PutOnClipboard(dialog, std::string(limit + 5, 'p'))) return;
    before = g_beeps;
    SendMessageA(control, WM_PASTE, 0, 0);
    seen.pasteBeeps = g_beeps - before;
    seen.pasted = DialogAnswerer::ItemText(dialog, edit);
}

// One way to reach an edit: yesBoxesFirst message boxes are answered Yes, then each entry of
// stepsBefore is typed and confirmed, and the next dialog is the one under test.
struct Case {
    const char* what;
    int command;
    std::vector<std::string> stepsBefore;  // texts of the earlier wizard steps
    int yesBoxesFirst;
    int edit;
    int limit;
};

class DialogTextLimits : public WorkflowTest {
protected:
    void SetUp() override {
        WorkflowTest::SetUp();
        g_beeps = 0;
        SetGridBeepHandler(CountBeep);
    }
    void TearDown() override {
        // The handler is removed before the base class tears down, so that CountBeep does not stay
        // installed for tests of other fixtures.
        SetGridBeepHandler(nullptr);
        WorkflowTest::TearDown();
    }
    // A paste that is too long beeps once as a whole, not once for each lost character.
    void Expect(const Seen& seen, int limit) {
        EXPECT_EQ(seen.limit, limit);
        EXPECT_EQ(seen.kept.size(), static_cast<size_t>(limit));
        EXPECT_EQ(seen.beeps, 1);
        EXPECT_EQ(seen.pasted, std::string(limit, 'p')) << "the paste (empty: the clipboard could not be set)";
        EXPECT_EQ(seen.pasteBeeps, 1);
    }
};
}  // namespace

TEST_F(DialogTextLimits, EachEditTakesWhatItsEntryKeepsAndBeepsPastIt) {
    // The steps of the account wizard share edit id 2120, so the number of earlier entries decides
    // which one is tested: none reaches the name, "Savings" the balance, "Savings" and "10.00" the
    // date.
    const Case cases[] = {
        {"account name", CmdCreateAccount, {}, 0, 2120, 88},
        {"opening balance", CmdCreateAccount, {"Savings"}, 0, 2120, 11},
        {"opening date", CmdCreateAccount, {"Savings", "10.00"}, 0, 2120, 8},
        {"new name", CmdRename, {}, 0, 2201, 88},
        {"statement balance", CmdBalance, {}, 1, 2120, 14},
        {"print from", CmdPrint, {}, 0, 2100, 8},
        {"print to", CmdPrint, {}, 0, 2101, 8},
        {"password", CmdCreatePassword, {}, 0, 2300, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAccount("CHECK1.CKB", "Checking", {{"20261201", 0, 100.0, true, "OPENING BALANCE"}});
        OpenFile("CHECK1.CKB");
        answers.Clear();
        for (int i = 0; i < c.yesBoxesFirst; ++i) answers.AnswerNextMessageBox(IDYES);
        for (const std::string& entry : c.stepsBefore) answers.HandleNextDialog(TypeAndClick(2120, entry, IDOK));
        Seen seen;
        // Captures by reference hold because the command sent below runs the dialog to its end
        // while seen and c are still in scope.
        answers.HandleNextDialog(OnceActive([&seen, &c](HWND dialog) {
            TypePastTheLimit(dialog, c.edit, c.limit, seen);
            DialogAnswerer::Click(dialog, IDCANCEL);
        }));
        SendMessageA(g_hWndMain, WM_COMMAND, c.command, 0);
        Expect(seen, c.limit);
        CloseAccount(TestState());
    }
}

TEST_F(DialogTextLimits, TheFindTextTakesAsMuchAsTheLongestField) {
    WriteAccount("CHECK1.CKB", "Checking", {{"20261201", 0, 100.0, true, "OPENING BALANCE"}});
    OpenFile("CHECK1.CKB");
    answers.HandleNextDialog([](HWND dialog) { DialogAnswerer::Ignore(dialog); });  // it stays open
    SendMessageA(g_hWndMain, WM_COMMAND, CmdFind, 0);
    FindDialog* find = FindDialog::ExistingFindDialog();
    ASSERT_TRUE(find && find->Handle()) << "no Find dialog";
    Seen seen;
    TypePastTheLimit(find->Handle(), 2310, 88, seen);
    Expect(seen, 88);
    // No button was clicked in this dialog, so it has to be closed here before the account is.
    find->Close();
    CloseAccount(TestState());
}

namespace {
constexpr int CmdAccountInfo = 1038;

// Puts the text up as UTF-16, so a letter outside the code page reaches the edit unchanged.
bool PutWideOnClipboard(HWND owner, const std::wstring& text) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    // The extra unit is the terminating zero that the clipboard's text formats require.
    size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (memory) {
        memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        // After a successful SetClipboardData the system owns the memory and it must not be freed;
        // after a failure it is still ours.
        if (!put) GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}

// Types "Ωé€" as the keyboard sends it to a wide window, then pastes "ab Łc".
void TypeAndPasteOutsideTheCodePage(HWND dialog, int edit, Seen& seen) {
    HWND control = GetDlgItem(dialog, edit);
    SetWindowTextA(control, "");
    int before = g_beeps;
    // The wide send matters: WM_CHAR then carries a UTF-16 unit, where SendMessageA would take it
    // as a code page byte.
    for (wchar_t unit : std::wstring(L"\u03A9\u00E9\u20AC")) SendMessageW(control, WM_CHAR, unit, 1);
    seen.beeps = g_beeps - before;
    seen.kept = DialogAnswerer::ItemText(dialog, edit);
    SetWindowTextA(control, "");
    if (!PutWideOnClipboard(dialog, L"ab \u0141c")) return;
    before = g_beeps;
    SendMessageW(control, WM_PASTE, 0, 0);
    seen.pasteBeeps = g_beeps - before;
    seen.pasted = DialogAnswerer::ItemText(dialog, edit);
}

// In Windows-1252 é is the byte E9 and € is 80, so both stay although € is U+20AC; the omega is
// refused with one beep. The paste keeps what stands before the Ł and drops the "c" after it too.
void ExpectOnlyTheCodePageKept(const Seen& seen) {
    EXPECT_EQ(seen.kept, "\xE9\x80");
    EXPECT_EQ(seen.beeps, 1);
    EXPECT_EQ(seen.pasted, "ab ") << "the paste (empty: the clipboard could not be set)";
    EXPECT_EQ(seen.pasteBeeps, 1);
}
}  // namespace

// A password letter outside the code page is refused too: the check value is
// made from the stored bytes, and a look-alike would make "Ω1" the same as "O1".
TEST_F(DialogTextLimits, EachEditRefusesALetterItsEntryCannotStoreWithABeep) {
    const Case cases[] = {
        {"account name", CmdCreateAccount, {}, 0, 2120, 0},
        {"opening balance", CmdCreateAccount, {"Savings"}, 0, 2120, 0},
        {"opening date", CmdCreateAccount, {"Savings", "10.00"}, 0, 2120, 0},
        {"new name", CmdRename, {}, 0, 2201, 0},
        {"statement balance", CmdBalance, {}, 1, 2120, 0},
        {"print from", CmdPrint, {}, 0, 2100, 0},
        {"password", CmdCreatePassword, {}, 0, 2300, 0},
        {"account info line", CmdAccountInfo, {}, 0, 2320, 0},
        {"account info memo", CmdAccountInfo, {}, 0, 2321, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAccount("CHECK1.CKB", "Checking", {{"20261201", 0, 100.0, true, "OPENING BALANCE"}});
        OpenFile("CHECK1.CKB");
        answers.Clear();
        for (int i = 0; i < c.yesBoxesFirst; ++i) answers.AnswerNextMessageBox(IDYES);
        for (const std::string& entry : c.stepsBefore) answers.HandleNextDialog(TypeAndClick(2120, entry, IDOK));
        Seen seen;
        answers.HandleNextDialog(OnceActive([&seen, &c](HWND dialog) {
            TypeAndPasteOutsideTheCodePage(dialog, c.edit, seen);
            DialogAnswerer::Click(dialog, IDCANCEL);
        }));
        SendMessageA(g_hWndMain, WM_COMMAND, c.command, 0);
        ExpectOnlyTheCodePageKept(seen);
        CloseAccount(TestState());
    }
}

TEST_F(DialogTextLimits, TheFindTextRefusesALetterNoFieldCanHold) {
    WriteAccount("CHECK1.CKB", "Checking", {{"20261201", 0, 100.0, true, "OPENING BALANCE"}});
    OpenFile("CHECK1.CKB");
    answers.HandleNextDialog([](HWND dialog) { DialogAnswerer::Ignore(dialog); });  // it stays open
    SendMessageA(g_hWndMain, WM_COMMAND, CmdFind, 0);
    FindDialog* find = FindDialog::ExistingFindDialog();
    ASSERT_TRUE(find && find->Handle()) << "no Find dialog";
    Seen seen;
    TypeAndPasteOutsideTheCodePage(find->Handle(), 2310, seen);
    ExpectOnlyTheCodePageKept(seen);
    find->Close();
    CloseAccount(TestState());
}
