/*
 * Turns the entries that the due choices produced into zero-filled register records, one per entry
 * and in the same order. The only state carried between entries is the highest check number, which
 * moves up as numbers are handed out.
 */
#include "core/due_records.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/check_numbers.h"
#include "core/dates.h"
#include "core/money.h"

namespace {
constexpr size_t DescriptionLength = 88;
constexpr size_t NumberLength = 4;

TransRecord RecordFor(const DueEntry& entry, const std::string& number) {
    TransRecord r = {};
    char key[16];
    // The remainders keep each part to its width, so 5 March 2027 gives the eight characters
    // "20270305" that are copied without a terminator.
    std::snprintf(key, sizeof key, "%04d%02d%02d", entry.date.year % 10000, entry.date.month % 100,
                  entry.date.day % 100);
    std::memcpy(r.dateKey, key, 8);
    r.year = static_cast<uint16_t>(entry.date.year);
    r.dayOfYear = static_cast<uint16_t>(DayOfYearOfKey(r.dateKey));
    std::memcpy(r.number, number.data(), std::min(number.size(), NumberLength));
    r.numberValue = static_cast<uint16_t>(IntFromText(r.number));
    std::memcpy(r.description, entry.description.data(), std::min(entry.description.size(), DescriptionLength));
    r.payment = entry.payment;
    r.deposit = entry.deposit;
    return r;
}
}  // namespace

std::vector<TransRecord> RecordsForEntries(const std::vector<DueEntry>& entries, int highestCheck) {
    std::vector<TransRecord> records;
    for (const DueEntry& entry : entries) {
        std::string number;
        if (entry.nextCheckNumber) {
            // An empty result leaves highestCheck as it was, and the record keeps a blank number.
            number = NumAfterPlus(highestCheck, "");
            if (!number.empty()) highestCheck = IntFromText(number.c_str());
        }
        records.push_back(RecordFor(entry, number));
    }
    return records;
}
