#include "win/find/find_fixture.h"

#include <cstring>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "workflows/find.h"

HWND FindTestMainWindow() {
    static HWND window = [] {
        g_hInst = GetModuleHandleA(nullptr);
        FirstPaintPending = false;  // no start-up account choice in these tests
        RegisterMainClass(g_hInst);
        return CreateMainWindow(g_hInst, SW_SHOWNORMAL);
    }();
    return window;
}

void LoadFixtureAccount(const std::vector<FixtureTransaction>& transactions, const char* accountPath,
                        bool currentView, int focusRow, int focusField) {
    g_Date.SetFormat(0);
    g_Register.ClearRegister();
    for (const FixtureTransaction& t : transactions) {
        TransNode* node = g_Register.AppendBlank();
        TransRecord& r = node->record;
        if (t.reconciled) r.reconciled[0] = 'R';
        EXPECT_TRUE(g_Date.ParseDate(t.date)) << t.date;
        memcpy(r.dateKey, g_Date.dateKey, sizeof r.dateKey);
        r.year = (uint16_t)g_Date.year;
        r.dayOfYear = (uint16_t)g_Date.dayOfYear;
        strncpy(r.number, t.number, sizeof r.number - 1);
        r.numberValue = (uint16_t)atoi(t.number);
        strncpy(r.description, t.description, sizeof r.description - 1);
        r.payment = t.payment;
        r.deposit = t.deposit;
    }
    ASSERT_TRUE(CopyToBuffer(CurrentAccountPath, accountPath));
    g_Register.currentView = currentView;
    g_Register.accountOpen = true;
    g_Register.modified = false;
    g_Register.Recalculate();
    g_Register.topIndex = 0;
    g_Register.SetTop(0);
    g_Register.FillRows(g_Register.topNode);
    g_Grid.FocusCell(focusRow, focusField);
    g_Grid.UpdateScrollBar();
    PumpMessages();
}

void PumpMessages() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        HWND find = FindDialogWindow();
        if (find && IsDialogMessageA(find, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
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
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDOK));
    PumpMessages();
}

CellSelection CurrentSelection() {
    CellSelection s{g_Grid.m_Focus, g_Grid.m_Field, -1, -1};
    HWND cell = ControlHandles[7 * s.row + s.field];
    DWORD start = 0, end = 0;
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
    CloseFindDialog();
    PumpMessages();
    g_Register.modified = false;
}
