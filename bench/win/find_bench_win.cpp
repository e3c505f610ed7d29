// Find Next through the real main window and Find dialog on an account of
// 100,000 transactions: a hit in the last transaction (one full pass) and a
// text found nowhere (two full passes and the message box).  Prints figures;
// run it under Wine: tools/wine-run.sh build/win/wineprefix build/win/bench_win_find_bench_win.exe
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/dates.h"
#include "core/find_search.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "storage/app_paths.h"
#include "shell/main_window.h"
#include "win/support/dialog_answerer.h"
#include "win/support/message_pump.h"
#include "workflows/find.h"
#include "workflows/find_dialog.h"
#include "bench/win/bench_support.h"
#include "win/support/test_window.h"

namespace {
int TransactionCount = 100000;  // TILLORY_BENCH_COUNT overrides it

// Builds the account in memory, record by record, then puts the view on the first transaction. It
// reads TransactionCount, so main must apply the override before calling it.
void LoadAccount() {
    TestLedger().ClearRegister();
    g_Date.SetFormat(0);
    for (int n = 0; n < TransactionCount; n++) {
        TransNode* node = TestLedger().AppendBlank();
        TransRecord& r = node->record;
        // Ten a day, in date order, from 2000 on.
        int day = n / 10;
        char date[16];
        // A year here is 12 months of 28 days, 336 in all, so dates rise steadily until the
        // two-digit year wraps at 336,000 transactions. For n = 99999 the day is 9999 and the text
        // 10/04/29.
        snprintf(date, sizeof date, "%02d/%02d/%02d", day / 28 % 12 + 1, day % 28 + 1, day / 336 % 100);
        // ParseDate leaves its result in the shared g_Date, so the three fields must be copied out
        // before the next record is parsed.
        g_Date.ParseDate(date);
        memcpy(r.dateKey, g_Date.dateKey, sizeof r.dateKey);
        r.year = (uint16_t)g_Date.year;
        r.dayOfYear = (uint16_t)g_Date.dayOfYear;
        snprintf(r.number, sizeof r.number, "%d", n % 10 + 1000);
        r.numberValue = (uint16_t)atoi(r.number);
        // Only the last record contains Needle, so a search from the top has to pass all the
        // others first.
        snprintf(r.description, sizeof r.description, "%s %d",
                 n == TransactionCount - 1 ? "Needle" : "Groceries and household", n);
        // Payments and deposits in turn keep every balance in the display range.
        (n % 2 ? r.deposit : r.payment) = 12.34 + n / 2 % 500;
    }
    CopyToBuffer(TestAccount().path, "C:\\bench\\BIG.CKB");
    TestLedger().currentView = true;
    TestLedger().accountOpen = true;
    TestLedger().DiscardChanges();
    TestLedger().Recalculate();
    TestRows().topIndex = 0;
    // SetTop has to come before FillRows, which is handed the topNode for the new position.
    TestRows().SetTop(0);
    TestGrid().FillRows(TestRows().topNode);
    TestGrid().FocusCell(0, DATE_FLD);
    TestGrid().UpdateScrollBar();
}

// Each repeat goes back to the first row and the date field, so every search covers the same
// distance instead of carrying on from the last hit. The view is left where the final search put
// it, which main checks.
double FindNextMs(HWND dialog, const char* text, int repeats) {
    double best = 1e30;
    for (int n = 0; n < repeats; n++) {
        TestRows().topIndex = 0;
        TestRows().SetTop(0);
        TestGrid().FillRows(TestRows().topNode);
        TestGrid().FocusCell(0, DATE_FLD);
        SetDlgItemTextA(dialog, 2310, text);
        auto start = std::chrono::steady_clock::now();
        // SendMessage returns only when the dialog has handled the click, so the whole search is
        // inside the time, along with any message box and its answer. Messages left in the queue
        // are pumped after the clock stops.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(dialog, IDOK));
        auto stop = std::chrono::steady_clock::now();
        PumpMessages();
        double ms = std::chrono::duration<double, std::milli>(stop - start).count();
        if (ms < best) best = ms;
    }
    return best;
}

// The same search without windows, as the yardstick for FindNextMs. A new FindSearch per repeat
// carries nothing over, and its setup is not timed. Returns -1 if FindNext reports that it did not
// search.
double PortableMs(const char* text, int repeats) {
    double best = 1e30;
    for (int n = 0; n < repeats; n++) {
        FindSearch search;
        search.findText = text;
        search.SetStart(0, DATE_FLD, 0);
        auto start = std::chrono::steady_clock::now();
        FindSearch::Outcome outcome = search.FindNext(TestLedger().head, true, TestAccount().path);
        auto stop = std::chrono::steady_clock::now();
        if (!outcome.searched) return -1;
        double ms = std::chrono::duration<double, std::milli>(stop - start).count();
        if (ms < best) best = ms;
    }
    return best;
}
}  // namespace

int main() {
    if (const char* count = getenv("TILLORY_BENCH_COUNT")) TransactionCount = atoi(count);
    // Must run before any window is created, since Windows refuses to move a thread that already
    // owns windows to another desktop.
    UsePrivateDesktop();
    g_hInst = GetModuleHandleA(nullptr);
    FirstPaintPending = false;
    RegisterMainClass(g_hInst);
    HWND main = CreateMainWindow(g_hInst, SW_SHOWNORMAL);
    if (!main) {
        fprintf(stderr, "no main window\n");
        return 1;
    }
    LoadAccount();
    DialogAnswerer answerer;
    // Has to be in place before the command below opens the dialog.
    answerer.HandleNextDialog([](HWND dialog) { DialogAnswerer::Ignore(dialog); });  // Find stays open
    SendMessageA(main, WM_COMMAND, MAKEWPARAM(1040, 0), 0);
    PumpMessages();
    HWND dialog = FindDialogWindow();
    // A message box at this point means the command ran into something else, so its text is
    // printed and the run ends.
    if (!dialog || !answerer.Boxes().empty()) {
        fprintf(stderr, "no Find dialog\n");
        for (const std::string& text : answerer.Texts()) fprintf(stderr, "  message: %s\n", text.c_str());
        return 1;
    }
    const int repeats = 5;
    double hitWindow = FindNextMs(dialog, "Needle", repeats);
    // Read straight after the hit searches, because the searches for zzzz set topIndex back to 0.
    bool hitOk = TestRows().topIndex == TransactionCount - 1;
    double hitPortable = PortableMs("Needle", repeats);
    // Empties the list of answered boxes, so the count below covers the misses alone: five repeats
    // must give exactly five boxes.
    answerer.Clear();
    double missWindow = FindNextMs(dialog, "zzzz", repeats);
    bool missOk = answerer.Boxes().size() == (size_t)repeats;
    double missPortable = PortableMs("zzzz", repeats);

    printf("Find Next over %d transactions (best of %d)\n", TransactionCount, repeats);
    printf("  hit in the last transaction:  window %.1f ms, portable search %.1f ms, ratio %.2f%s\n", hitWindow,
           hitPortable, hitWindow / hitPortable, hitOk ? "" : "  (hit NOT shown)");
    printf(
        "  found nowhere (two passes):   window %.1f ms (message box included), portable %.1f ms, "
        "ratio %.2f%s\n",
        missWindow, missPortable, missWindow / missPortable, missOk ? "" : "  (message NOT shown)");
    CloseFindDialog();
    // The exit code tells whether the hit and the messages appeared; the times have no influence
    // on it.
    return hitOk && missOk ? 0 : 1;
}
