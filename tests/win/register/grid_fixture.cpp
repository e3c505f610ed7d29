/*
 * Gives grid tests a real hidden main window with an account file on disk, drives it by window
 * messages and reads back what it shows, holds and saves. One window serves the whole process, so
 * set-up and tear-down reset the state the cases share: beep handler, today's date, date format,
 * wheel remainder and ledger. A case builds its transactions, opens them as an account, and then
 * sends keys, clicks, wheel or scroll messages. The results come from the cell windows, the
 * ledger's linked list or the saved file, and a full recalculation on a copy can be compared with
 * the live register.
 */
#include "win/register/grid_fixture.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"
#include "register_view/account_entry_state.h"
#include "register_view/edit_grid.h"
#include "register_view/grid_beep.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "storage/account_data.h"
#include "storage/account_file.h"
#include "storage/addition_file_win.h"
#include "win/support/message_pump.h"
#include "shell/main_window_commands.h"
#include "workflows/account_workflows.h"
#include "win/support/test_window.h"

int GridTest::beeps_ = 0;

namespace {
// A fixed date keeps results that depend on today the same on whatever day the tests run.
CalendarDay FixedToday() { return CalendarDay{2024, 3, 15}; }
void CountBeep();
// The beep handler takes no argument, so it finds the fixture's count through this pointer. It is
// null outside a test, when a beep is not counted.
int* g_beepCounter = nullptr;
void CountBeep() {
    if (g_beepCounter) ++*g_beepCounter;
}

// GetTempPathA ends its path with a backslash, so the folder name can follow directly.
// CreateDirectoryA fails when the folder is left from an earlier run, and that result is ignored
// on purpose.
std::string TempFolder() {
    char path[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, path);
    std::string folder = std::string(path) + "tillory_grid_tests\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}
}  // namespace

// Builds the record as raw bytes for the account file. Zeroing it first gives unset fields and
// padding a defined value on disk. The text pointers must not be null; an empty date key leaves
// key, year and day of year at zero, which makes an undated record.
TransRecord MakeRecord(const Txn& txn) {
    TransRecord record;
    std::memset(&record, 0, sizeof record);
    if (txn.reconciled) record.reconciled[0] = 'R';
    if (txn.dateKey[0]) {
        std::strncpy(record.dateKey, txn.dateKey, 8);
        int year = 0, month = 0, day = 0;
        std::sscanf(txn.dateKey, "%4d%2d%2d", &year, &month, &day);
        // Days before each month in a common year. For "20240301" this gives 59 + 1, plus 1 for
        // the leap day, so 61. The key's month must be 1 to 12, as it indexes the table.
        static const int before[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
        bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        record.year = static_cast<uint16_t>(year);
        record.dayOfYear = static_cast<uint16_t>(before[month - 1] + day + (leap && month > 2 ? 1 : 0));
    }
    std::strncpy(record.number, txn.number, 4);
    // Taken from the stored copy, not from the input, so it matches the characters kept. Text
    // without leading digits gives 0.
    record.numberValue = static_cast<uint16_t>(std::atoi(record.number));
    std::strncpy(record.description, txn.description, 88);
    record.payment = txn.payment;
    record.deposit = txn.deposit;
    return record;
}

// Makes payments of 1.00 named T0, T1 and so on, so the balance after Tn is -(n + 1). The result
// points into static strings: the next call clears them, so a list from an earlier call must not
// be used after it.
std::vector<Txn> Numbered(int count) {
    static std::vector<std::string> keys, names;
    keys.clear();
    names.clear();
    keys.reserve(count);
    names.reserve(count);
    for (int i = 0; i < count; ++i) {
        char key[16];
        // Consecutive days of 2024 from January 1st (count stays below 300).
        static const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Takes whole months off the index: 60 loses 31 and 29, leaving day 0 of month 2, which is
        // written as "20240301".
        int day = i, month = 0;
        while (day >= monthDays[month]) day -= monthDays[month++];
        std::snprintf(key, sizeof key, "2024%02d%02d", month + 1, day + 1);
        keys.push_back(key);
        names.push_back("T" + std::to_string(i));
    }
    std::vector<Txn> txns;
    // The pointers are taken only now, when both string lists are complete and their strings no
    // longer move.
    for (int i = 0; i < count; ++i) txns.push_back({keys[i].c_str(), "", names[i].c_str(), 1.0, 0.0, false});
    return txns;
}

// The window outlives the suite, so a later call finds it and returns at once.
void GridTest::SetUpTestSuite() {
    if (g_hWndMain) return;
    FirstPaintPending = false;  // no start-up account choice in the tests
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterMainClass(instance);
    ASSERT_NE(CreateMainWindow(instance, SW_HIDE), nullptr);
    ShowWindow(g_hWndMain, SW_HIDE);
    SetTodaySource(FixedToday);
}

// Runs before each case and must also work straight after TearDown on the same object, because one
// navigation test calls the two by hand.
void GridTest::SetUp() {
    beeps_ = 0;
    g_beepCounter = &beeps_;
    SetGridBeepHandler(CountBeep);
    SetTodaySource(FixedToday);
    g_Date.SetFormat(0);
    ForgetWheelRemainder();
    accountPath_ = TempFolder() + "TEST.CKB";
    // What an earlier run's imports left beside the account must not steer this one.
    DeleteAdditionFiles(accountPath_);
}

// Empties the shared ledger and grid, then deletes the files, so the next case starts without an
// account. The last check fails a case that raised a dialog nobody expected.
void GridTest::TearDown() {
    SetGridBeepHandler(nullptr);
    g_beepCounter = nullptr;
    TestLedger().accountOpen = false;
    TestLedger().ClearRegister();
    EntryStateAccountClosed(TestAccount());
    TestLedger().DiscardChanges();
    TestGrid().ResetGrid();
    DeleteFileA(accountPath_.c_str());
    DeleteAdditionFiles(accountPath_);
    EXPECT_EQ(answerer_.UnexpectedDialogs(), 0);
}

// Writes a header and the records as raw structures, then lets the program load them, so loading
// is exercised too. A case may call it repeatedly; each call replaces the file and drops unsaved
// changes.
void GridTest::OpenAccount(const std::vector<Txn>& txns, bool allView) {
    ACCOUNTDATA header;
    std::memset(&header, 0, sizeof header);
    header.fileMarker = AccountFileMarker;
    std::strcpy(header.accountName, "Test");
    {
        // The stream ends with this block, so the file is flushed and closed before the program
        // reads it.
        std::ofstream out(accountPath_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (const Txn& txn : txns) {
            TransRecord record = MakeRecord(txn);
            out.write(reinterpret_cast<const char*>(&record), sizeof record);
        }
    }
    // The program saves the open account before it opens another; the cases
    // here leave theirs unsaved.
    TestLedger().DiscardChanges();
    // Opened as File > Open opens a picked account, switched to All as the View menu does.
    ::OpenAccount(TestState(), OpenFor(accountPath_.c_str()));
    // A failed assertion leaves only this method; the calling test goes on.
    ASSERT_TRUE(TestLedger().accountOpen) << accountPath_ << " did not open";
    if (allView) SendMessageA(g_hWndMain, WM_COMMAND, CmdViewAll, 0);
    // Message boxes from opening must not count among those the case checks.
    answerer_.Clear();
}

// SendMessage goes around the message loop, so no character message arises from the key; Tab and
// Enter need theirs sent here. The focus is asked for again each time because the key may have
// moved it to another cell.
void GridTest::Key(WPARAM virtualKey) {
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    SendMessageA(focus, WM_KEYDOWN, virtualKey, 1);
    if (virtualKey == VK_TAB) SendMessageA(GetFocus(), WM_CHAR, '\t', 1);
    if (virtualKey == VK_RETURN) SendMessageA(GetFocus(), WM_CHAR, '\r', 1);
    SendMessageA(GetFocus(), WM_KEYUP, virtualKey, 0xC0000001);
    PumpMessages();
}

void GridTest::Type(const char* text) {
    for (const char* c = text; *c; ++c) {
        HWND focus = GetFocus();
        ASSERT_NE(focus, nullptr);
        // The cast stops a character such as 0xE9 from being sign-extended to a negative value in
        // wParam.
        SendMessageA(focus, WM_CHAR, static_cast<unsigned char>(*c), 1);
    }
    PumpMessages();
}

void GridTest::Click(int row, int field, bool right) {
    // Cells lie row by row in the table. The handle is fetched once, so the release goes to the
    // cell that was pressed even if the press moved the focus elsewhere.
    HWND cell = ControlHandles[row * FieldCount + field];
    UINT down = right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
    UINT up = right ? WM_RBUTTONUP : WM_LBUTTONUP;
    SendMessageA(cell, down, right ? MK_RBUTTON : MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessageA(cell, up, 0, MAKELPARAM(3, 3));
    PumpMessages();
}

void GridTest::Wheel(int delta) {
    HWND focus = GetFocus();
    ASSERT_NE(focus, nullptr);
    // The signed distance travels in the high word: -120 becomes 0xFF88. The low word 0 means that
    // no key or button is held.
    SendMessageA(focus, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))), 0);
    PumpMessages();
}

void GridTest::Scroll(int code, int position) {
    SendMessageA(g_hWndMain, WM_VSCROLL, MAKEWPARAM(code, static_cast<WORD>(position)),
                 reinterpret_cast<LPARAM>(g_hScrollBar));
    PumpMessages();
}

void GridTest::Command(int id) {
    SendMessageA(g_hWndMain, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    PumpMessages();
}

void GridTest::SetCell(int row, int field, const char* text) {
    // Sends no key or character message, so a case can put in text that was not typed.
    SetWindowTextA(ControlHandles[row * FieldCount + field], text);
}

std::string GridTest::CellText(int row, int field) const {
    char text[256] = {};
    GetWindowTextA(ControlHandles[row * FieldCount + field], text, sizeof text);
    return text;
}

std::string GridTest::OpeningText() const {
    char text[64] = {};
    // A control's id less the base id is its index in the handle table, for the totals as for the
    // cells.
    GetWindowTextA(ControlHandles[OpeningTotalId - GridControlBaseId], text, sizeof text);
    return text;
}

std::string GridTest::EndingText() const {
    char text[64] = {};
    GetWindowTextA(ControlHandles[EndingTotalId - GridControlBaseId], text, sizeof text);
    return text;
}

int GridTest::FocusRow() const {
    // Reverses the row-by-row numbering: an index of 3 * FieldCount + 2 is row 3, field 2. Focus
    // outside the cells gives -1.
    int index = GetDlgCtrlID(GetFocus()) - GridControlBaseId;
    return index >= 0 && index < TestGrid().RowCount() * FieldCount ? index / FieldCount : -1;
}

int GridTest::FocusField() const {
    int index = GetDlgCtrlID(GetFocus()) - GridControlBaseId;
    return index >= 0 && index < TestGrid().RowCount() * FieldCount ? index % FieldCount : -1;
}

std::vector<TransRecord> GridTest::SavedRecords() const {
    std::vector<TransRecord> records;
    std::ifstream in(accountPath_, std::ios::binary);
    // Must equal the size of the header OpenAccount writes, or every record would be read from the
    // wrong offset. A missing or shorter file gives an empty list.
    char header[128];
    if (!in.read(header, sizeof header)) return records;
    TransRecord record;
    while (in.read(reinterpret_cast<char*>(&record), sizeof record)) records.push_back(record);
    return records;
}

std::vector<std::string> GridTest::ListDescriptions() const {
    std::vector<std::string> names;
    for (TransNode* node = TestLedger().head; node; node = node->next)
        names.push_back(std::string(node->record.description, strnlen(node->record.description, 90)));
    return names;
}

std::string GridTest::Descriptions(int fromRow, int toRow) const {
    std::string joined;
    for (int row = fromRow; row <= toRow; ++row) {
        // An empty cell still gets its comma, so a blank last row shows as a trailing comma.
        if (row > fromRow) joined += ",";
        joined += CellText(row, DESCRIPTION_FLD);
    }
    return joined;
}

// Recalculates a copy of the records from scratch and lists where the live register departs from
// it; an empty string means they agree. Balances are compared exactly, without a tolerance. With
// gridToo the rows, totals on screen and scroll bar are checked as well.
std::string GridTest::DifferencesFromFullPass(bool gridToo) const {
    std::vector<TransRecord> records;
    for (TransNode* n = TestLedger().head; n; n = n->next) records.push_back(n->record);
    Register copy;
    copy.currentView = TestLedger().currentView;
    if (!records.empty()) copy.AppendRecords(records.data(), records.size());
    copy.Recalculate();

    std::ostringstream out;
    std::map<const TransNode*, double> expected;
    std::map<const TransNode*, int> visibleIndex;
    int index = 0;
    // Both lists hold the same records in the same order, so they are walked in step. Results are
    // keyed by the live node, which is what the grid rows point to.
    for (TransNode *a = TestLedger().head, *b = copy.head; a && b; a = a->next, b = b->next) {
        // A hidden record gets no index, which is how the row check below recognizes one that is
        // wrongly shown.
        if (copy.currentView && IsReconciled(b->record)) continue;
        expected[a] = b->balance;
        visibleIndex[a] = index;
        if (a->balance != b->balance)
            out << "balance of " << a->record.description << ": " << a->balance << ", full pass " << b->balance
                << "\n";
        ++index;
    }
    if (TestLedger().visibleCount != copy.visibleCount)
        out << "visible count " << TestLedger().visibleCount << ", full pass " << copy.visibleCount << "\n";
    if (TestLedger().openingBalance != copy.openingBalance ||
        (gridToo && OpeningText() != WithSeparators(FormatBalance(copy.openingBalance))))
        out << "opening " << OpeningText() << ", full pass " << WithSeparators(FormatBalance(copy.openingBalance))
            << "\n";
    if (TestLedger().endingBalance != copy.endingBalance ||
        (gridToo && EndingText() != WithSeparators(FormatBalance(copy.endingBalance))))
        out << "ending " << EndingText() << ", full pass " << WithSeparators(FormatBalance(copy.endingBalance))
            << "\n";

    if (!gridToo) return out.str();

    // The rows: consecutive visible records from the top index, each with its balance.
    for (int row = 0; row < TestGrid().RowCount(); ++row) {
        const TransNode* node = TestRows().rowNodes[row];
        // Rows fill from the top, so the first one without a record ends the check.
        if (!node) break;
        auto at = visibleIndex.find(node);
        if (at == visibleIndex.end()) {
            out << "row " << row << " shows a record the view hides\n";
            continue;
        }
        // With top index 22, row 3 must show visible record 25.
        if (at->second != TestRows().topIndex + row)
            out << "row " << row << " shows visible record " << at->second << ", top index "
                << TestRows().topIndex << "\n";
        if (CellText(row, DESCRIPTION_FLD) != node->record.description)
            out << "row " << row << " description " << CellText(row, DESCRIPTION_FLD) << ", record "
                << node->record.description << "\n";
        if (CellText(row, BALANCE_FLD) != WithSeparators(FormatBalance(expected[node])))
            out << "row " << row << " balance " << CellText(row, BALANCE_FLD) << ", full pass "
                << WithSeparators(FormatBalance(expected[node])) << "\n";
    }

    SCROLLINFO bar = {};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_POS;
    if (!GetScrollInfo(g_hScrollBar, SB_CTL, &bar)) {
        out << "scroll bar unreadable\n";
    } else {
        int maximum = copy.visibleCount - 1;
        if (bar.nMax != maximum) out << "scroll bar maximum " << bar.nMax << ", full pass " << maximum << "\n";
        int focus = TestGrid().m_Focus;
        // Below 18 visible records the bar follows the cursor row alone. Otherwise it gives the
        // record under the cursor: top index 22 and row 5 make 27.
        int position = copy.visibleCount < 18 ? focus : TestRows().topIndex + focus;
        if (bar.nPos != position) out << "scroll bar position " << bar.nPos << ", expected " << position << "\n";
    }
    return out.str();
}
