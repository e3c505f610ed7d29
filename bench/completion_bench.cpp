// Description completion over 100,000 transactions: building the index as an
// account opens, and one lookup per typed character, against the yardstick of
// a plain scan of the list for the same beginning.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/description_index.h"
#include "core/register.h"

namespace {
double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

// What completion without an index would do: the last match in the list.
const TransNode* ScanForLast(const TransNode* head, const std::string& prefix) {
    std::string key = DescriptionKey(prefix.c_str());
    const TransNode* found = nullptr;
    for (const TransNode* n = head; n; n = n->next)
        if (strncasecmp(n->record.description, key.c_str(), key.size()) == 0) found = n;
    return found;
}
}  // namespace

int main() {
    const size_t n = 100000;
    Register reg;
    const char* payees[] = {"Grocery store", "Gas station", "Rent",       "Coffee shop", "Salary",
                            "Pharmacy",      "Hardware",    "Restaurant", "Insurance",   "Phone bill"};
    for (size_t i = 0; i < n; ++i) {
        TransRecord& r = reg.AppendBlank()->record;
        // Half repeat ten payees, half are distinct (a payee with a number).
        if (i % 2) std::snprintf(r.description, sizeof r.description, "%s", payees[i % 10]);
        else std::snprintf(r.description, sizeof r.description, "%s %zu", payees[i % 10], i);
        r.payment = 1.0 + static_cast<double>(i % 100);
    }
    DescriptionIndex index;
    double build = 1e30;
    for (int run = 0; run < 3; ++run) {
        auto t0 = std::chrono::steady_clock::now();
        index.Rebuild(reg.head);
        build = std::min(build, Ms(t0));
    }
    std::printf("index built from %zu transactions (%zu descriptions): %.1f ms\n", n, index.Size(), build);

    // Typing "Coffee shop 9" character by character, and a beginning nothing has.
    std::vector<std::string> typed;
    for (const char* text : {"Coffee shop 9", "Qx"})
        for (size_t length = 1; length <= std::strlen(text); ++length) typed.emplace_back(text, length);
    const int rounds = 200;
    size_t answers = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        for (const std::string& text : typed) answers += index.Complete(text) != nullptr;
    double lookupUs = Ms(t0) * 1000.0 / (rounds * typed.size());
    double worstUs = 0;
    for (const std::string& text : typed) {
        auto t1 = std::chrono::steady_clock::now();
        index.Complete(text);
        worstUs = std::max(worstUs, Ms(t1) * 1000.0);
    }
    // Both must give the same answers.
    for (const std::string& text : typed) {
        const TransNode* scanned = ScanForLast(reg.head, text);
        const DescriptionEntry* got = index.Complete(text);
        if ((scanned == nullptr) != (got == nullptr) || (got && got->text != scanned->record.description))
            std::printf("MISMATCH for '%s'\n", text.c_str());
    }
    t0 = std::chrono::steady_clock::now();
    for (const std::string& text : typed) answers += ScanForLast(reg.head, text) != nullptr;
    double scanUs = Ms(t0) * 1000.0 / typed.size();
    std::printf("lookup over %zu transactions: %.2f us on average, %.2f us at most (limit 1000 us)\n", n, lookupUs,
                worstUs);
    std::printf("yardstick, a scan of the list: %.0f us per lookup; the index is %.0f times faster\n", scanUs,
                scanUs / lookupUs);
    // After a day of typing: lookups with many noted records before the next merge.
    TransRecord record = {};
    std::snprintf(record.description, sizeof record.description, "Newsagent");
    for (int i = 0; i < 250; ++i) index.Note(record);
    t0 = std::chrono::steady_clock::now();
    for (int round = 0; round < rounds; ++round)
        for (const std::string& text : typed) answers += index.Complete(text) != nullptr;
    std::printf("lookup with 250 records noted since the build: %.2f us on average (%zu answers)\n",
                Ms(t0) * 1000.0 / (rounds * typed.size()), answers);
    return 0;
}
