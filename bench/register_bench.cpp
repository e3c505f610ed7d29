// Register costs at 1,000 / 100,000 / 1,000,000 transactions: appending,
// Recalculate, SetTop to the last page, FillRows and one Reposition of a
// record moved from the end to the start.  Prints ns per transaction and the
// growth between sizes (10x more transactions should cost about 10x more).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "core/row_window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// What a grid does with the rows of a fill: reads each shown record, its
// balance and the totals (the sum keeps the reads from being optimised away).
double ShowRows(const Register& reg, const RowWindow& rows) {
    double sink = reg.openingBalance + reg.endingBalance;
    for (const TransNode* node : rows.rowNodes)
        if (node) sink += node->record.payment + node->balance;
    return sink;
}

void FillTransaction(TransRecord& r, size_t i, size_t n) {
    // Dates rise through the list; the first tenth is reconciled.
    unsigned day = static_cast<unsigned>(i * 365 * 20 / n);
    r.year = static_cast<uint16_t>(2000 + day / 365);
    r.dayOfYear = static_cast<uint16_t>(day % 365 + 1);
    std::snprintf(r.dateKey, sizeof r.dateKey, "%04u0101", static_cast<unsigned>(r.year) % 10000u);
    if (i < n / 10) r.reconciled[0] = 'R';
    std::snprintf(r.description, sizeof r.description, "Transaction %zu", i);
    if (i % 3 == 0) r.deposit = 100.25;
    else r.payment = 33.4;
}

// Best of a few runs of `body`, each repeated `reps` times; seconds per call.
template <class F>
double Time(int reps, F body) {
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        auto t0 = Clock::now();
        for (int k = 0; k < reps; ++k) body();
        best = std::min(best, Seconds(t0, Clock::now()) / reps);
    }
    return best;
}

struct Figures {
    size_t n;
    double append, recalcCurrent, recalcAll, setTop, fillRows, reposition;
};

Figures Measure(size_t n) {
    Figures f{n, 0, 0, 0, 0, 0, 0};
    int reps = static_cast<int>(std::max<size_t>(1, 2000000 / n));
    {
        // AppendBlank into a fresh register each run (filling the records is not timed).
        double best = 1e30;
        for (int run = 0; run < 3; ++run) {
            Register reg;
            auto t0 = Clock::now();
            for (size_t i = 0; i < n; ++i) reg.AppendBlank();
            best = std::min(best, Seconds(t0, Clock::now()));
            if (reg.Count() != n) std::printf("wrong count\n");
        }
        f.append = best;
    }
    Register reg;
    RowWindow rows(reg);
    double shown = 0;
    for (size_t i = 0; i < n; ++i) FillTransaction(reg.AppendBlank()->record, i, n);

    reg.currentView = false;
    f.recalcAll = Time(reps, [&] { reg.Recalculate(); });
    reg.currentView = true;
    f.recalcCurrent = Time(reps, [&] { reg.Recalculate(); });
    reg.Recalculate();
    rows.ScrollToEnd();
    f.setTop = Time(reps, [&] { rows.SetTop(rows.topIndex); });
    f.fillRows = Time(reps, [&] {
        rows.FillRows(rows.topNode, -1);
        shown += ShowRows(reg, rows);
    });
    if (shown != shown) std::printf("the shown sums are not numbers\n");

    // The last row's record gets the earliest date and is moved to the head.
    double best = 1e30;
    for (int run = 0; run < 3; ++run) {
        rows.SetTop(rows.topIndex);
        rows.FillRows(rows.topNode, -1);
        int row = rows.lastFilledRow;
        TransRecord& moved = rows.rowNodes[row]->record;
        moved.year = 1999;
        moved.dayOfYear = 1;
        auto t0 = Clock::now();
        rows.Reposition(row);
        best = std::min(best, Seconds(t0, Clock::now()));
        if (reg.head->record.year != 1999) std::printf("Reposition did not move the record!\n");
        // Put it back at the end for the next run.
        TransRecord back = reg.head->record;
        back.year = 2100;
        reg.head->record = back;
        TransNode* node = reg.head;
        while (node->next) {
            std::swap(node->record, node->next->record);
            node = node->next;
        }
    }
    f.reposition = best;
    return f;
}

void PrintLine(const char* what, double seconds, size_t n) {
    std::printf("  %-28s %12.3f ms %10.2f ns/transaction\n", what, seconds * 1e3, seconds * 1e9 / n);
}

}  // namespace

int main() {
    std::vector<Figures> all;
    for (size_t n : {size_t(1000), size_t(100000), size_t(1000000)}) {
        Figures f = Measure(n);
        all.push_back(f);
        std::printf("%zu transactions\n", n);
        PrintLine("AppendBlank", f.append, n);
        PrintLine("Recalculate (View > Current)", f.recalcCurrent, n);
        PrintLine("Recalculate (View > All)", f.recalcAll, n);
        PrintLine("SetTop to the last page", f.setTop, n);
        PrintLine("FillRows (last page)", f.fillRows, n);
        PrintLine("Reposition end -> start", f.reposition, n);
    }
    std::printf("growth of the time per call between sizes (x100 / x10 transactions)\n");
    const char* names[] = {"AppendBlank", "Recalculate Current", "Recalculate All", "SetTop",
                           "FillRows",    "Reposition"};
    for (int k = 0; k < 6; ++k) {
        auto pick = [k](const Figures& f) {
            const double v[] = {f.append, f.recalcCurrent, f.recalcAll, f.setTop, f.fillRows, f.reposition};
            return v[k];
        };
        std::printf("  %-22s 1k->100k x%.1f   100k->1M x%.1f\n", names[k], pick(all[1]) / pick(all[0]),
                    pick(all[2]) / pick(all[1]));
    }
    return 0;
}
