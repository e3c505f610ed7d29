// Find Next over 100,000 transactions when the text occurs only in the
// first one: a pass from behind that hit to the end, the wrap, and the hit again.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "core/dates.h"
#include "core/find_search.h"
#include "core/register.h"

// Fills a register with synthetic transactions in memory and times FindSearch::FindNext directly
// on its list, with no window involved. Both views are measured with match case off and on, each
// combination with its own FindSearch and the best of five runs. A run must report a hit in
// transaction 0 after two passes, so a search that took a shorter way is printed as unexpected
// instead of passing for a fast one.
int main() {
    const size_t n = 100000;
    Register reg;
    for (size_t i = 0; i < n; ++i) {
        TransRecord& r = reg.AppendBlank()->record;
        // Spreads the list evenly over 20 years of 365 days: the last i, 99999, gives day 7299,
        // which is year 2019 and day of year 365.
        unsigned day = static_cast<unsigned>(i * 365 * 20 / n);
        r.year = static_cast<uint16_t>(2000 + day / 365);
        r.dayOfYear = static_cast<uint16_t>(day % 365 + 1);
        std::snprintf(r.dateKey, sizeof r.dateKey, "%04u%02u%02u", static_cast<unsigned>(r.year), day % 12 + 1,
                      day % 28 + 1);
        std::snprintf(r.number, sizeof r.number, "%zu", i % 10000);
        std::snprintf(r.description, sizeof r.description,
                      i == 0 ? "Rent to Mr Quimby" : "Grocery store purchase number %zu", i);
        if (i % 3 == 0) r.deposit = 1234.56;
        else r.payment = 42.1;
    }
    const std::string account = "C:\\CKdata\\Bench.CKB";
    const bool views[] = {false, true};
    for (bool currentView : views) {
        reg.currentView = currentView;
        for (bool matchCase : {false, true}) {
            FindSearch search;
            search.findText = "Quimby";
            search.matchCase = matchCase;
            double best = 1e30;
            for (int run = 0; run < 5; ++run) {
                // The text has 11 characters before the word and 6 in it, so offset 17 is its end.
                // Set again before each run, so that all five take the same way round.
                search.SetStart(0, 3, 17);  // the caret right behind the only occurrence
                auto t0 = std::chrono::steady_clock::now();
                auto outcome = search.FindNext(reg.head, currentView, account);
                double ms =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                if (!outcome.hit.found || outcome.hit.transaction != 0 || outcome.passes != 2)
                    std::printf("unexpected search result\n");
                best = std::min(best, ms);
            }
            std::printf(
                "Find Next, full wrap over %zu transactions (%s, match case %s): %.1f ms (%.0f ns/transaction)\n",
                n, currentView ? "View > Current" : "View > All", matchCase ? "on" : "off", best, best * 1e6 / n);
        }
    }
    return 0;
}
