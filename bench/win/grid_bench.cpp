// Time from a key event to the repainted grid with 100,000 transactions:
// Down at the bottom row (the grid scrolls) and an amount typed and left with
// Tab (the register recalculates).  Target: one frame, 16 ms.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/register.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "storage/account_data.h"
#include "storage/account_file.h"
#include "win/support/message_pump.h"
#include "workflows/account_workflows.h"
#include "bench/win/bench_support.h"
#include "win/support/test_window.h"

namespace {
constexpr int TransactionCount = 100000;
constexpr int Rounds = 60;
constexpr double FrameMs = 16.0;

using Clock = std::chrono::steady_clock;

void UseOwnDesktop() { UsePrivateDesktop(); }

// Paints whatever the event invalidated, children included.
void Repaint() { RedrawWindow(g_hWndMain, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN); }

// Writes a header and then the records as raw structures, the layout OpenAccount reads back, and
// returns the path, which main deletes at the end. The stream closes on return, so the file is
// complete before it is opened.
std::string WriteAccount() {
    char folder[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, folder);
    std::string path = std::string(folder) + "tillory_grid_bench.CKB";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    ACCOUNTDATA header;
    // Zeroing the whole structure also clears its padding and unused fields, which are written to
    // the file as they stand.
    std::memset(&header, 0, sizeof header);
    header.fileMarker = AccountFileMarker;
    std::strcpy(header.accountName, "Bench");
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    for (int i = 0; i < TransactionCount; ++i) {
        TransRecord record;
        std::memset(&record, 0, sizeof record);
        // Ten transactions a day, 3650 a year. For i = 99999 the year is 2017 and the day 145,
        // giving the key 20170605.
        int year = 1990 + i / 3650;
        int day = 1 + (i % 3650) / 10;
        std::snprintf(record.dateKey, sizeof record.dateKey, "%04d%02d%02d", year, 1 + (day - 1) / 28 % 12,
                      1 + (day - 1) % 28);
        record.year = static_cast<uint16_t>(year);
        // Counts in the same 28-day months as the key, so the two agree with each other rather
        // than with the calendar: 5 * 28 + 4 + 1 = 145 for the last record.
        record.dayOfYear = static_cast<uint16_t>(((day - 1) / 28 % 12) * 28 + (day - 1) % 28 + 1);
        std::snprintf(record.description, sizeof record.description, "Transaction %d", i);
        record.payment = 1.25;
        out.write(reinterpret_cast<const char*>(&record), sizeof record);
    }
    return path;
}

struct Figures {
    double median, worst;
};

// Takes a copy, so sorting leaves the caller's order alone. The list must not be empty. With an
// even count the median is the upper of the two middle values: index 30 of 60.
Figures Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.back()};
}

std::vector<double> g_handled;  // the same events up to the handler's return

// One start and two readings: the time until the handler returns goes into g_handled, and the time
// including the repaint is returned. The key goes to whichever window has the focus, so callers
// must place the focus first.
double TimeKey(WPARAM key) {
    auto start = Clock::now();
    SendMessageA(GetFocus(), WM_KEYDOWN, key, 1);
    g_handled.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    Repaint();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Empties g_handled as well, so it must be called once after each series; otherwise the next
// series would be mixed with this one.
Figures TakeHandled() {
    Figures f = Summarise(g_handled);
    g_handled.clear();
    return f;
}

// The frame count comes from the median, not the worst time: 24 ms would show as 1.50 frames.
void Report(const char* name, const Figures& f) {
    std::printf("%-44s median %7.2f ms  worst %7.2f ms  (%.2f frames)\n", name, f.median, f.worst,
                f.median / FrameMs);
}
}  // namespace

int main() {
    // Comes before the main window is created, because a thread that already has windows cannot
    // change its desktop.
    UseOwnDesktop();
    FirstPaintPending = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    RegisterMainClass(instance);
    if (!CreateMainWindow(instance, SW_SHOWNORMAL)) {
        std::printf("grid_bench: the main window could not be created\n");
        return 1;
    }
    ShowWindow(g_hWndMain, SW_SHOWNORMAL);
    PumpMessages();

    std::string path = WriteAccount();
    // Opened as File > Open opens a picked account.
    OpenAccount(TestState(), OpenFor(path));
    if (!TestLedger().accountOpen) {
        std::printf("grid_bench: the account could not be opened\n");
        return 1;
    }
    std::printf("grid_bench: %zu transactions in the register\n", TestLedger().Count());

    // Down at the bottom row: the grid moves one transaction on each time.
    TestRows().topIndex = TransactionCount - 18 - Rounds - 5;
    TestRows().SetTop(TestRows().topIndex);
    TestGrid().FillRows(TestRows().topNode);
    // With the focus on the bottom row, the very first Down already scrolls.
    TestGrid().FocusCell(TestGrid().LastRow(), DATE_FLD);
    Repaint();
    // The parts, for reading the figures below.
    {
        constexpr int n = 20;
        // Divides by n, so each part is printed as the time of one call, not of all 20.
        auto ms = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count() / n;
        };
        auto t0 = Clock::now();
        for (int i = 0; i < n; ++i) TestLedger().Recalculate();
        auto t1 = Clock::now();
        for (int i = 0; i < n; ++i) TestRows().SetTop(TestRows().topIndex);
        auto t2 = Clock::now();
        for (int i = 0; i < n; ++i) TestGrid().FillRows(TestRows().topNode);
        auto t3 = Clock::now();
        for (int i = 0; i < n; ++i) {
            // Repaint only paints what is already marked invalid, so without this the loop would
            // measure next to nothing.
            InvalidateRect(g_hWndMain, nullptr, TRUE);
            Repaint();
        }
        auto t4 = Clock::now();
        char text[32];
        for (int i = 0; i < n; ++i)
            for (int c = 0; c < 133; ++c) {
                // The text changes with each pass, from x0 to x19, so no pass sets a cell to the
                // text it already has.
                std::snprintf(text, sizeof text, "x%d", i);
                SetWindowTextA(ControlHandles[c], text);
            }
        auto t5 = Clock::now();
        std::printf("parts: WM_SETTEXT of all 133 cells %.2f ms (the platform's floor for a scroll)\n",
                    ms(t4, t5));
        // The loop above left x19 in the cells, so the grid is filled from the register again
        // before the keys are timed. This is after t5 and in no figure.
        TestGrid().FillRows(TestRows().topNode);
        std::printf(
            "parts: Recalculate %.2f ms, SetTop %.2f ms, FillRows of unchanged rows %.2f ms, "
            "repaint of the whole window %.2f ms\n",
            ms(t0, t1), ms(t1, t2), ms(t2, t3), ms(t3, t4));
    }
    std::vector<double> down;
    for (int i = 0; i < Rounds; ++i) down.push_back(TimeKey(VK_DOWN));
    PumpMessages();
    Figures downFigures = Summarise(down);
    // Taken before the amount rounds start adding their own handler times.
    Figures downHandled = TakeHandled();

    // An amount typed into Payment and left with Tab: checked, stored in the
    // record and the register recalculated; the row stays.
    std::vector<double> amount;
    for (int i = 0; i < Rounds; ++i) {
        // Tab moves the focus away, so every round has to return to the same cell.
        TestGrid().FocusCell(5, PAYMENT_FLD);
        // The two amounts alternate, so each round stores a value different from the one before
        // and Tab always leaves a real change.
        const char* typed = (i % 2) ? "12.34" : "56.78";
        // The characters are sent outside the clock; only the Tab that follows is timed.
        for (const char* c = typed; *c; ++c) SendMessageA(GetFocus(), WM_CHAR, *c, 1);
        amount.push_back(TimeKey(VK_TAB));
    }
    PumpMessages();
    Figures amountFigures = Summarise(amount);
    Figures amountHandled = TakeHandled();

    // Leaving a changed row also saves the whole account (12.8 MB here).
    std::vector<double> leave;
    // Five rounds are enough for a median, the third of the sorted times, and each one writes the
    // whole file. The typed 7 makes the row a changed one, and Up leaves it, so the save falls
    // inside TimeKey.
    for (int i = 0; i < 5; ++i) {
        TestGrid().FocusCell(5, PAYMENT_FLD);
        SendMessageA(GetFocus(), WM_CHAR, '7', 1);
        leave.push_back(TimeKey(VK_UP));
    }
    Figures leaveFigures = Summarise(leave);
    Figures leaveHandled = TakeHandled();

    Report("Down at row 18, handled", downHandled);
    Report("Down at row 18, handled and repainted", downFigures);
    Report("amount typed + Tab, handled", amountHandled);
    Report("amount typed + Tab, handled and repainted", amountFigures);
    Report("changed row left (save 12.8 MB), handled", leaveHandled);
    Report("changed row left (save 12.8 MB), repainted", leaveFigures);
    // Only the medians with repaint of Down and the amount are held against the frame. The save is
    // reported but not judged, and OVER does not change the exit code.
    std::printf("frame budget %.0f ms: Down %s, amount %s\n", FrameMs,
                downFigures.median <= FrameMs ? "within" : "OVER",
                amountFigures.median <= FrameMs ? "within" : "OVER");
    // Removed only after the last round, since leaving a changed row saves to this file.
    DeleteFileA(path.c_str());
    return 0;
}
