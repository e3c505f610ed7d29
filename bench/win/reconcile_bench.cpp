// The reconcile window at 100 and 5,000 unreconciled transactions under
// Wine: from the call to the window shown and painted, and one tick (the
// click's state change to the figures repainted), with the 5,000/100 ratio.
// Run: tools/wine-run.sh build/win/wineprefix build/win/bench_win_reconcile_bench.exe
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/win/bench_support.h"
#include "win/support/dialog_answerer.h"
#include "workflows/reconcile_window.h"

namespace {
// Returns count + 1 records: one opening deposit of 1000 marked reconciled, then count records
// with no mark, in date order. Odd ones are payments and even ones deposits.
std::vector<TransRecord> MakeRecords(int count) {
    std::vector<TransRecord> records;
    TransRecord opening = {};
    opening.reconciled[0] = 'R';
    std::snprintf(opening.dateKey, sizeof opening.dateKey, "20200101");
    opening.deposit = 1000;
    records.push_back(opening);
    for (int i = 1; i <= count; ++i) {
        records.emplace_back();
        TransRecord& r = records.back();
        // Spreads the records over days 0 to 299, written as months of 28 days so that each key is
        // a real date. With count 100 the last record gets 100 * 300 / 101 = 297, which becomes
        // 20201118.
        int day = i * 300 / (count + 1);  // all before the statement date
        std::snprintf(r.dateKey, sizeof r.dateKey, "2020%02d%02d", day / 28 + 1, day % 28 + 1);
        r.year = 2020;
        r.dayOfYear = static_cast<uint16_t>(day + 1);
        std::snprintf(r.number, sizeof r.number, "%d", 1000 + i % 9000);
        std::snprintf(r.description, sizeof r.description, "Groceries and household %d", i);
        (i % 2 ? r.payment : r.deposit) = 12.34 + i % 500;
    }
    return records;
}

struct Figures {
    double open, tick;
};

Figures Measure(int count, int rounds) {
    std::vector<TransRecord> records = MakeRecords(count);
    std::vector<const TransRecord*> view;
    // The pointers stay good only because records has stopped growing; another push_back could
    // move them all.
    for (const TransRecord& r : records) view.push_back(&r);
    std::vector<double> opens, ticks;
    for (int round = 0; round < rounds; ++round) {
        DialogAnswerer answerer;
        ReconcileWindowArgs args;
        args.records = &view;
        args.statement = {"20201231", 0};
        double start = Now();
        answerer.HandleNextDialog([&](HWND dialog) {
            // UpdateWindow paints at once instead of leaving WM_PAINT in the queue, so the time
            // read next includes the painting.
            UpdateWindow(dialog);
            opens.push_back(Now() - start);
            HWND list = GetDlgItem(dialog, ReconcileListId);
            int item = count / 2;
            for (int tick = 0; tick < 10; ++tick) {
                LVITEMA state = {};
                state.stateMask = LVIS_STATEIMAGEMASK;
                // State image 2 is a checked box and 1 an unchecked one. The ten ticks alternate,
                // beginning with checked and ending with unchecked.
                state.state = INDEXTOSTATEIMAGEMASK(tick % 2 ? 1 : 2);
                double t0 = Now();
                // SendMessage returns only after the list has changed the item and notified its
                // parent, so the dialog's handling of that notification is timed too.
                SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&state));
                UpdateWindow(dialog);
                ticks.push_back(Now() - t0);
            }
            // Posted, not sent, so the cancel waits in the message queue until this handler has
            // returned.
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        });
        RunReconcileWindow(args);
    }
    return {Best(opens), Best(ticks)};
}
}  // namespace

int main() {
    UsePrivateDesktop();
    Figures small = Measure(100, 5);
    Figures large = Measure(5000, 5);
    std::printf("reconcile window open:  100: %7.2f ms  5,000: %7.2f ms  ratio %.1f\n", small.open, large.open,
                large.open / small.open);
    std::printf("one tick, figures shown: 100: %7.3f ms  5,000: %7.3f ms  ratio %.1f\n", small.tick, large.tick,
                large.tick / small.tick);
    return 0;
}
