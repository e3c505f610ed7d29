// What a screen reader hears of the grid: every cell and total names itself,
// Balance and the totals are read-only, and a scroll that changes the
// visible rows says so with value-change events.
#include <oleacc.h>

#include <set>
#include <string>

#include "core/register.h"
#include "grid_fixture.h"
#include "win/support/accessibility_probe.h"
#include "win/support/message_pump.h"

namespace {
const wchar_t* const Headings[7] = {L"R",       L"Date",    L"Num",    L"Transaction Description",
                                    L"Payment", L"Deposit", L"Balance"};

// Control ids run row by row, seven to a row: row 2, field 3 is 1130 + 14 + 3 = 1147. The main
// window is found through the focused control, so the focus must be on one of its direct children.
HWND Cell(int row, int field) { return GetDlgItem(GetParent(GetFocus()), 1130 + 7 * row + field); }

// The hook is out of context, so its callback runs on this thread while messages are pumped, and
// the set needs no lock.
std::set<HWND> g_changed;
void CALLBACK NoteEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD) {
    if (event == EVENT_OBJECT_VALUECHANGE && object == OBJID_CLIENT) g_changed.insert(window);
}
}  // namespace

TEST_F(GridTest, EveryCellAndTotalNamesItselfAndBalanceAndTotalsAreReadOnly) {
    OpenAccount(Numbered(30));
    ASSERT_NE(GetFocus(), nullptr);
    std::string faults;
    // Faults are gathered in one string instead of failing at once, so a single run lists every
    // control that is wrong.
    auto check = [&faults](HWND control, const std::wstring& name, bool readOnly) {
        AccessibleAnswer a = ProbeClient(control);
        if (!a.answered) GTEST_SKIP() << "no accessible object under this system: " << a.why;
        if (a.name != name) faults += "control " + std::to_string(GetDlgCtrlID(control)) + ": wrong name\n";
        if (a.role != ROLE_SYSTEM_TEXT) faults += "control " + std::to_string(GetDlgCtrlID(control)) + ": role\n";
        if (((a.state & STATE_SYSTEM_READONLY) != 0) != readOnly)
            faults += "control " + std::to_string(GetDlgCtrlID(control)) + ": read-only state\n";
    };
    // Spoken row numbers start at 1: the Date cell of row 0 is "Date, row 1". Only field 6,
    // Balance, is expected to be read-only.
    for (int row = 0; row < 19; ++row) {
        for (int field = 0; field < 7; ++field)
            check(Cell(row, field), std::wstring(Headings[field]) + L", row " + std::to_wstring(row + 1),
                  field == 6);
    }
    HWND main = GetParent(GetFocus());
    // The last cell is 1130 + 7 * 18 + 6 = 1262, and the two totals take the next two ids.
    check(GetDlgItem(main, 1263), L"Opening Balance", true);
    check(GetDlgItem(main, 1264), L"Ending Balance", true);
    EXPECT_EQ(faults, "");
}

TEST_F(GridTest, AScrollRaisesValueChangeForTheCellsItChanged) {
    OpenAccount(Numbered(60));
    g_changed.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, NoteEvent,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    // Whether this system delivers events at all: one raised by hand.
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, Cell(0, 0), OBJID_CLIENT, CHILDID_SELF);
    PumpMessages();
    if (!g_changed.count(Cell(0, 0))) {
        UnhookWinEvent(hook);
        GTEST_SKIP() << "this system delivers no window events to the hook, so the scroll cannot be checked";
    }
    // The trial event named Cell(0, 0), which would otherwise pass the check below without the
    // scroll having raised anything.
    g_changed.clear();
    const std::string before = CellText(0, 3);
    Scroll(SB_PAGEUP);
    PumpMessages();
    // If the page had not moved, no cell would owe an event and the check below would mean
    // nothing.
    ASSERT_NE(CellText(0, 3), before);
    UnhookWinEvent(hook);
    std::string missing;
    for (int row = 0; row < 19; ++row) {
        // Date, description and running balance differ from one transaction to the next. Payment
        // is 1.00 throughout, so a scroll need not change its text.
        for (int field : {1, 3, 6}) {
            if (!g_changed.count(Cell(row, field)))
                missing += "row " + std::to_string(row) + " field " + std::to_string(field) + "; ";
        }
    }
    EXPECT_EQ(missing, "");
}
