/*
 * Projects the account balance a number of days ahead and finds the first transaction that takes
 * it below a minimum. ForecastBalance and ForecastOfRegister both sum what is dated up to today
 * into an opening balance, keep what falls by the last day as steps and drop the rest. Walk then
 * adds the scheduled occurrences, sorts by day and runs the balance forward, and the two text
 * functions word its result. Steps only point at descriptions, so the list or rows must stay
 * unchanged during a call.
 */
#include "core/forecast.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/calendar_math.h"
#include "core/money.h"
#include "core/schedule_occurrences.h"

namespace {

// The description is borrowed and may lack a terminator, hence the length beside it. Its owner has
// to outlive the step.
struct Step {
    int day;
    double amount;
    const char* description;
    size_t length;
};

// Sums in whole cents, so a long run of amounts adds up as they are shown.
double Cents(double amount) { return std::round(amount * 100.0); }

std::string DayText(CalendarDay day, int dateFormat) {
    char key[16];
    std::snprintf(key, sizeof key, "%04d%02d%02d", day.year % 10000, day.month % 100, day.day % 100);
    DateValue date;
    date.SetFormat(dateFormat);
    return date.KeyToDisplay(key);
}

std::string Money(double amount) { return FormatBalance(amount); }

}  // namespace

// The rows point into the nodes' own descriptions, so they are valid only while those nodes exist.
std::vector<LedgerAmount> LedgerAmountsOf(const TransNode* head) {
    std::vector<LedgerAmount> rows;
    for (const TransNode* node = head; node; node = node->next) {
        const TransRecord& r = node->record;
        int key = 0;
        for (int i = 0; i < 8; ++i) {
            if (r.dateKey[i] < '0' || r.dateKey[i] > '9') {
                // A key with any non-digit, such as a blank date, ends as -1 and the record is
                // left out; so is one of all zeros.
                key = -1;
                break;
            }
            key = key * 10 + (r.dateKey[i] - '0');
        }
        if (key <= 0) continue;
        // 20270131 splits into 2027, 1 and 31.
        rows.push_back({{key / 10000, key / 100 % 100, key % 100},
                        AmountCounted(r.deposit) - AmountCounted(r.payment),
                        r.description});
    }
    return rows;
}

namespace {
std::string KeyOf(CalendarDay day) {
    char key[16];
    std::snprintf(key, sizeof key, "%04d%02d%02d", day.year % 10000, day.month % 100, day.day % 100);
    return key;
}

bool IsDigitKey(const char* key) {
    for (int i = 0; i < 8; ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

// From the balance at the end of today and the register's transactions after
// it: the scheduled ones added, the days walked.
Forecast Walk(double cents, std::vector<Step> ahead, const std::vector<Schedule>& schedules, CalendarDay today,
              int days, double minimum) {
    Forecast forecast;
    forecast.until = AddDays(today, days);
    int todayNumber = DayNumber(today);
    // Starting at year 1 brings in occurrences that are overdue. This vector has to live until the
    // loop below is done, because the steps point into its strings.
    std::vector<ScheduledOccurrence> coming = OccurrencesBetween(schedules, {1, 1, 1}, forecast.until);
    for (const ScheduledOccurrence& o : coming) {
        // An overdue occurrence is moved up to today, since it has yet to reach the balance: due
        // on the 3rd and still not entered on the 10th, it counts on the 10th.
        ahead.push_back({std::max(DayNumber(o.date), todayNumber), o.deposit - o.payment, o.description.c_str(),
                         o.description.size()});
    }
    // The register's own transactions of a day before the scheduled ones.
    std::stable_sort(ahead.begin(), ahead.end(), [](const Step& a, const Step& b) { return a.day < b.day; });
    double minimumCents = Cents(minimum);
    // Tested before any step, so belowToday speaks of the register alone. An overdue payment that
    // breaks the minimum is caught in the loop instead, with belowOn today and belowToday false.
    if (cents < minimumCents) {
        forecast.goesBelow = forecast.belowToday = true;
        forecast.belowOn = today;
        forecast.belowBalance = cents / 100.0;
    }
    for (const Step& step : ahead) {
        double before = cents;
        cents += Cents(step.amount);
        // Only the first drop is kept, and a balance equal to the minimum is not below it. From
        // 100.00 with a minimum of 50.00, a payment of 60.00 takes 10000 cents to 4000, under
        // 5000, and reports 40.00; a later deposit does not clear it.
        if (!forecast.goesBelow && cents < minimumCents && before >= minimumCents) {
            forecast.goesBelow = true;
            forecast.belowOn = DayFromNumber(step.day);
            forecast.belowBy.assign(step.description, step.length);
            forecast.belowBalance = cents / 100.0;
        }
    }
    forecast.balance = cents / 100.0;
    return forecast;
}
}  // namespace

Forecast ForecastBalance(const std::vector<LedgerAmount>& ledger, const std::vector<Schedule>& schedules,
                         CalendarDay today, int days, double minimum) {
    int todayNumber = DayNumber(today);
    int untilNumber = DayNumber(AddDays(today, days));
    double cents = 0.0;
    std::vector<Step> ahead;
    for (const LedgerAmount& row : ledger) {
        int day = DayNumber(row.date);
        if (day <= todayNumber) {
            cents += Cents(row.amount);
        } else if (day <= untilNumber) {
            // The length is capped at 90 because the text may fill its field with no terminator.
            ahead.push_back({day, row.amount, row.description, strnlen(row.description, 90)});
        }
    }
    return Walk(cents, std::move(ahead), schedules, today, days, minimum);
}

Forecast ForecastOfRegister(const TransNode* head, const std::vector<Schedule>& schedules, CalendarDay today,
                            int days, double minimum) {
    // yyyymmdd keys compare as their days do.
    std::string todayKey = KeyOf(today), untilKey = KeyOf(AddDays(today, days));
    double cents = 0.0;
    std::vector<Step> ahead;
    for (const TransNode* node = head; node; node = node->next) {
        const TransRecord& r = node->record;
        if (!IsDigitKey(r.dateKey)) continue;
        double amount = AmountCounted(r.deposit) - AmountCounted(r.payment);
        // Compares exactly eight bytes of text, so records up to today need no conversion to a day
        // number; only those within the forecast days are converted below.
        if (std::memcmp(r.dateKey, todayKey.data(), 8) <= 0) {
            cents += Cents(amount);
        } else if (std::memcmp(r.dateKey, untilKey.data(), 8) <= 0) {
            CalendarDay day{(r.dateKey[0] - '0') * 1000 + (r.dateKey[1] - '0') * 100 + (r.dateKey[2] - '0') * 10 +
                                (r.dateKey[3] - '0'),
                            (r.dateKey[4] - '0') * 10 + (r.dateKey[5] - '0'),
                            (r.dateKey[6] - '0') * 10 + (r.dateKey[7] - '0')};
            ahead.push_back({DayNumber(day), amount, r.description, strnlen(r.description, sizeof r.description)});
        }
    }
    return Walk(cents, std::move(ahead), schedules, today, days, minimum);
}

std::string ForecastLineText(const Forecast& forecast, int dateFormat) {
    return "Forecast " + DayText(forecast.until, dateFormat) + ": " + Money(forecast.balance);
}

std::string ForecastWarningText(const Forecast& forecast, double minimum, int dateFormat) {
    // The caller passes the same minimum the forecast was made with, as the result does not hold
    // it.
    if (!forecast.goesBelow) return {};
    std::string floor = minimum == 0.0 ? "zero" : Money(minimum);
    // Here no transaction caused the shortfall and belowBy is empty, so the sentence names none.
    if (forecast.belowToday)
        return "The balance is below " + floor + " today: " + Money(forecast.belowBalance) + ".";
    return "Below " + floor + " on " + DayText(forecast.belowOn, dateFormat) + " after \"" + forecast.belowBy +
           "\": " + Money(forecast.belowBalance) + ".";
}
