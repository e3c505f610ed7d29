// The forecast line's cost after a save, at 1,000 / 100,000 / 1,000,000
// transactions with 20 monthly schedules: the register's amounts taken and
// the balance walked ahead, against one Recalculate pass over the same
// register (the ratio is what a save's forecast adds to the pass it makes).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/forecast.h"
#include "core/register.h"
#include "core/schedule_occurrences.h"

namespace {
using Clock = std::chrono::steady_clock;

// Returns seconds, not milliseconds: the fastest of five single calls of body, so each call must
// do the whole work again.
template <class F>
double Best(F body) {
    double best = 1e30;
    for (int run = 0; run < 5; ++run) {
        auto t0 = Clock::now();
        body();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count());
    }
    return best;
}
}  // namespace

int main() {
    std::printf("%10s %12s %12s %8s\n", "n", "forecast ms", "recalc ms", "ratio");
    for (size_t n : {size_t{1000}, size_t{100000}, size_t{1000000}}) {
        std::vector<TransRecord> records(n);
        for (size_t i = 0; i < n; ++i) {
            TransRecord& r = records[i];
            r = {};
            // Multiplying before dividing keeps the whole-number result rising evenly over 20
            // years of 365 days. With n = 1000, i = 999 gives day 7292, so year 2026, month 12,
            // day 13: the last record still falls before the forecast's start in 2027.
            unsigned day = static_cast<unsigned>(i * 365 * 20 / n);
            char key[32];
            std::snprintf(key, sizeof key, "%04u%02u%02u", 2007 + day / 365, day % 365 / 31 % 12 + 1,
                          day % 28 + 1);
            // Copies the eight digits only, without the terminator that snprintf wrote after them.
            std::memcpy(r.dateKey, key, 8);
            std::snprintf(r.description, sizeof r.description, "Transaction %zu", i);
            if (i % 3 == 0) r.deposit = 100.25;
            else r.payment = 33.4;
        }
        Register reg;
        reg.AppendRecords(records.data(), records.size());
        std::vector<Schedule> schedules(20);
        for (size_t k = 0; k < schedules.size(); ++k) {
            schedules[k].description = "Bill";
            schedules[k].payment = 10.0 + k;
            // Days 1 to 20, so every schedule's day exists in each month. The date has to be set
            // before FirstDueFrom is given the schedule.
            schedules[k].firstDate = {2026, 1, static_cast<int>(k + 1)};
            schedules[k].nextDue = FirstDueFrom(schedules[k], {2027, 1, 1});
        }
        // Both bodies add their result here and the printf below compares it, so the compiler
        // cannot drop the measured work as unused.
        double sink = 0;
        double forecast = Best([&] {
            Forecast f = ForecastOfRegister(reg.head, schedules, {2027, 1, 1}, 90, 0.0);
            sink += f.balance;
        });
        double recalc = Best([&] {
            reg.Recalculate();
            sink += reg.endingBalance;
        });
        std::printf("%10zu %12.3f %12.3f %8.2f%s\n", n, forecast * 1e3, recalc * 1e3, forecast / recalc,
                    sink == 0.12345 ? " " : "");
    }
    return 0;
}
