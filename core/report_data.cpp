/*
 * Turns the register's list into plain entries in whole cents, then adds those up by day or by
 * month. ReportEntriesOf walks the list once; BalanceOverTime and MoneyInAndOut work on the
 * entries alone and touch no register state. Both give an empty result when the period ends before
 * it begins, and both find a bucket by its distance from the start of the period.
 */
#include "core/report_data.h"

#include <algorithm>

#include "core/register.h"

std::vector<ReportEntry> ReportEntriesOf(const Register& account) {
    std::vector<ReportEntry> entries;
    entries.reserve(account.Count());
    for (const TransNode* n = account.head; n; n = n->next) {
        const TransRecord& r = n->record;
        ReportEntry e;
        e.day = r.dateKey[0] ? DayNumberOfKey(r.dateKey) : NoDay;
        e.paymentCents = CentsOf(r.payment);
        e.depositCents = CentsOf(r.deposit);
        // Only the pointer is taken, so the entries are good only while the register's records
        // stay as they are.
        e.description = r.description;
        entries.push_back(e);
    }
    return entries;
}

std::vector<BalancePoint> BalanceOverTime(const std::vector<ReportEntry>& entries,
                                          const std::vector<FutureEntry>& future, ReportPeriod period, int today,
                                          int forecastDays) {
    std::vector<BalancePoint> points;
    if (period.last < period.first) return points;
    int last = period.last;
    if (period.first <= today && period.last >= today && forecastDays > 0)
        last = std::max(last, today + forecastDays);
    // Both ends count: a period from day 100 to day 102 has 3 buckets.
    const size_t days = static_cast<size_t>(last - period.first) + 1;
    // Changes per day, then one running sum: no order of the entries is assumed.
    std::vector<int64_t> change(days, 0);
    int64_t start = 0;
    for (const ReportEntry& e : entries) {
        const int64_t delta = e.depositCents - e.paymentCents;
        // What came before the period, or has no date, goes into the starting balance; what comes
        // after the last day is dropped.
        if (e.day == NoDay || e.day < period.first) start += delta;
        else if (e.day <= last) change[static_cast<size_t>(e.day - period.first)] += delta;
    }
    for (const FutureEntry& f : future) {
        // Occurrences up to today are skipped, so scheduled amounts change only the days after
        // today.
        if (f.day <= today || f.day > last) continue;
        if (f.day < period.first) start += f.cents;
        else change[static_cast<size_t>(f.day - period.first)] += f.cents;
    }
    points.reserve(days);
    int64_t balance = start;
    // A start of 1000 with changes 0, -250 and 100 gives 1000, 750 and 850.
    for (size_t i = 0; i < days; ++i) {
        balance += change[i];
        const int day = period.first + static_cast<int>(i);
        points.push_back({day, balance, day > today});
    }
    return points;
}

std::vector<MonthFlow> MoneyInAndOut(const std::vector<ReportEntry>& entries, ReportPeriod period) {
    std::vector<MonthFlow> months;
    if (period.last < period.first) return months;
    const CalendarDay from = CalendarDayOf(period.first), to = CalendarDayOf(period.last);
    // Months become one running number, so a span over New Year needs no special case: November
    // 2023 is 24286 and February 2024 is 24289, which makes four rows.
    const int firstMonth = from.year * 12 + from.month - 1, lastMonth = to.year * 12 + to.month - 1;
    for (int m = firstMonth; m <= lastMonth; ++m) months.push_back({m / 12, m % 12 + 1, 0, 0});
    // Entries come in date order, so the month is found again only when it changes.
    int cachedDay = NoDay;
    size_t cachedIndex = 0;
    // An empty range that no day falls in, so the first entry looks up its month.
    int cachedFirst = 0, cachedLast = -1;
    for (const ReportEntry& e : entries) {
        if (e.day == NoDay || e.day < period.first || e.day > period.last) continue;
        if (e.day != cachedDay && (e.day < cachedFirst || e.day > cachedLast)) {
            const CalendarDay d = CalendarDayOf(e.day);
            cachedIndex = static_cast<size_t>(d.year * 12 + d.month - 1 - firstMonth);
            cachedFirst = DayNumber(d.year, d.month, 1);
            cachedLast = cachedFirst + DaysInMonthOf(d.year, d.month) - 1;
        }
        cachedDay = e.day;
        months[cachedIndex].inCents += e.depositCents;
        months[cachedIndex].outCents += e.paymentCents;
    }
    return months;
}
