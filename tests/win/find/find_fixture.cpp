/*
 * Drives the program's real main window for the find tests. LoadFixtureAccount writes an account
 * file, opens it through OpenAccount and focuses a chosen cell; the other helpers send the Find
 * command, fill in and run its dialog, and read back the focused cell and its selection. One main
 * window serves the whole process, so TearDown closes the dialog and discards changes before the
 * next test begins.
 */
#include "win/find/find_fixture.h"

#include <cstring>
#include <fstream>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "shell/main_window_commands.h"
#include "storage/account_data.h"
#include "storage/account_file.h"
#include "workflows/account_workflows.h"
#include "workflows/find.h"
#include "win/support/test_window.h"

HWND FindTestMainWindow() {
    // Created on the first call and then reused. The pending flag is cleared before the window
    // exists, since showing it can already cause a paint. A failed creation stays null and is
    // caught in SetUp.
    static HWND window = [] {
        g_hInst = GetModuleHandleA(nullptr);
        FirstPaintPending = false;  // no start-up account choice in these tests
        RegisterMainClass(g_hInst);
        return CreateMainWindow(g_hInst, SW_SHOWNORMAL);
    }();
    return window;
}

namespace {
std::string FixtureFolder() {
    char path[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, path);
    std::string folder = std::string(path) + "tillory_find_tests\\";
    // Fails without harm when the folder is already there, so the result is not looked at; a
    // folder that cannot be written to shows up when the account file is checked.
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}
}  // namespace

void LoadFixtureAccount(const std::vector<FixtureTransaction>& transactions, const char* fileName,
                        bool currentView, int focusRow, int focusField) {
    g_Date.SetFormat(0);
    // Of a path only the file name counts: the file is always the tests' own.
    const char* lastSeparator = std::strrchr(fileName, '\\');
    // "C:\x\AGAIN.CKB" becomes AGAIN.CKB in the temporary folder, and a name without a backslash
    // is used whole.
    const std::string path = FixtureFolder() + (lastSeparator ? lastSeparator + 1 : fileName);
    {
        ACCOUNTDATA header;
        std::memset(&header, 0, sizeof header);
        header.fileMarker = AccountFileMarker;
        std::strcpy(header.accountName, "Find");
        // The stream lives in this inner block so that the file is flushed and closed before
        // OpenAccount reads it. An existing file is emptied first.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (const FixtureTransaction& t : transactions) {
            TransRecord r;
            // Zeroing the record also supplies the terminators: the strncpy calls below copy at
            // most one character less than the field holds.
            std::memset(&r, 0, sizeof r);
            if (t.reconciled) r.reconciled[0] = 'R';
            EXPECT_TRUE(g_Date.ParseDate(t.date)) << t.date;
            // ParseDate leaves its result in the shared g_Date, so the key, year and day must be
            // copied before the next record is parsed.
            memcpy(r.dateKey, g_Date.dateKey, sizeof r.dateKey);
            r.year = (uint16_t)g_Date.year;
            r.dayOfYear = (uint16_t)g_Date.dayOfYear;
            strncpy(r.number, t.number, sizeof r.number - 1);
            // An empty number gives 0.
            r.numberValue = (uint16_t)atoi(t.number);
            strncpy(r.description, t.description, sizeof r.description - 1);
            r.payment = t.payment;
            r.deposit = t.deposit;
            out.write(reinterpret_cast<const char*>(&r), sizeof r);
        }
        ASSERT_TRUE(out.good()) << "could not write " << path;
    }
    // The program saves the open account before it opens another; the tests
    // leave theirs unsaved.
    TestLedger().DiscardChanges();
    // Opened as File > Open opens a picked account, switched as the View menu does.
    OpenAccount(TestState(), OpenFor(path.c_str()));
    ASSERT_TRUE(TestLedger().accountOpen) << path << " did not open";
    if (!currentView) SendMessageA(FindTestMainWindow(), WM_COMMAND, CmdViewAll, 0);
    // The searches start from the top of the register.
    TestRows().topIndex = 0;
    TestRows().SetTop(0);
    // The visible rows are filled from the new top before a cell is focused, so that the focus
    // lands on the loaded text.
    TestGrid().FillRows(TestRows().topNode);
    TestGrid().FocusCell(focusRow, focusField);
    TestGrid().UpdateScrollBar();
    PumpMessages();
}

void SendFindCommand() {
    SendMessageA(FindTestMainWindow(), WM_COMMAND, MAKEWPARAM(1040, 0), 0);
    PumpMessages();
}

void SetFindWhat(HWND dialog, const char* text, bool wholeWord, bool matchCase) {
    SetDlgItemTextA(dialog, 2310, text);
    CheckDlgButton(dialog, 2311, wholeWord ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, 2312, matchCase ? BST_CHECKED : BST_UNCHECKED);
}

void PressFindNext(HWND dialog) {
    // Sends what a click on the button would send: its id, the click code and its handle.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDOK));
    PumpMessages();
}

CellSelection CurrentSelection() {
    CellSelection s{TestGrid().m_Focus, TestGrid().m_Field, -1, -1};
    // With seven controls to a row, row 2 and field 3 give index 17.
    HWND cell = ControlHandles[7 * s.row + s.field];
    DWORD start = 0, end = 0;
    // The positions are fetched through the two pointers, because the return value packs each into
    // 16 bits.
    SendMessageA(cell, EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    s.start = (int)start;
    s.end = (int)end;
    return s;
}

std::string CellText(int row, int field) {
    char buffer[256] = {};
    GetWindowTextA(ControlHandles[7 * row + field], buffer, sizeof buffer);
    return buffer;
}

void FindWindowTest::SetUp() {
    main_ = FindTestMainWindow();
    ASSERT_NE(main_, nullptr);
}

void FindWindowTest::TearDown() {
    // The dialog is closed and its remaining messages are handled while the account is still as
    // the test left it; only then are the changes dropped.
    CloseFindDialog();
    PumpMessages();
    TestLedger().DiscardChanges();
}
