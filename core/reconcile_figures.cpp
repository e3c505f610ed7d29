/*
 * Turns stored amounts into whole cents and keeps the sums of a reconciliation in them, so that
 * comparing with zero is exact. Every record passes through ChangeInCents, whose sign decides
 * whether Tick and Untick count it as a payment or a deposit.
 */
#include "core/reconcile_figures.h"

#include <cmath>
#include <cstring>

#include "core/dates.h"
#include "core/money.h"

Cents CentsOf(double stored) {
    double shown = AmountCounted(stored);
    // llround has no defined result for NaN or infinity, so such an amount counts as nothing.
    if (!std::isfinite(shown)) return 0;
    // Rounds because the product may fall just short: 0.29 * 100.0 is 28.999999999999996, which a
    // plain cast would make 28.
    return static_cast<Cents>(std::llround(shown * 100.0));
}

Cents ChangeInCents(const TransRecord& record) { return CentsOf(record.deposit) - CentsOf(record.payment); }

Cents ReconciledTotal(const std::vector<const TransRecord*>& records) {
    Cents total = 0;
    for (const TransRecord* record : records)
        if (IsReconciled(*record)) total += ChangeInCents(*record);
    return total;
}

void ReconcileFigures::Tick(const TransRecord& record) {
    Cents change = ChangeInCents(record);
    if (change < 0) {
        ++paymentCount;
        // The change is negative here, so subtracting it adds: a payment of 25.00 raises the sum
        // by 2500.
        paymentSum -= change;
    } else {
        ++depositCount;
        depositSum += change;
    }
}

// Takes back what Tick added only if the record's amounts are the same as when it was ticked.
void ReconcileFigures::Untick(const TransRecord& record) {
    Cents change = ChangeInCents(record);
    if (change < 0) {
        --paymentCount;
        paymentSum += change;
    } else {
        --depositCount;
        depositSum -= change;
    }
}

bool MakeBalanceAdjustment(Cents difference, const char* statementDateKey, TransRecord& adjustment) {
    const Cents limit = static_cast<Cents>(std::llround(EntryLimit * 100.0));
    if (difference == 0 || difference > limit || difference < -limit) return false;
    int dayOfYear = DayOfYearOfKey(statementDateKey);
    // Leaves before the record is touched, so the caller's adjustment is unchanged whenever false
    // is returned.
    if (dayOfYear == 0) return false;
    std::memset(&adjustment, 0, sizeof adjustment);
    std::memcpy(adjustment.dateKey, statementDateKey, 8);
    adjustment.year =
        static_cast<uint16_t>((statementDateKey[0] - '0') * 1000 + (statementDateKey[1] - '0') * 100 +
                              (statementDateKey[2] - '0') * 10 + (statementDateKey[3] - '0'));
    adjustment.dayOfYear = static_cast<uint16_t>(dayOfYear);
    // The cleared last byte keeps the text terminated, as strncpy may fill everything before it.
    std::strncpy(adjustment.description, BalanceAdjustmentText, sizeof adjustment.description - 1);
    // The sign picks the field and the amount stays positive: -250 becomes a payment of 2.50.
    double amount = static_cast<double>(difference < 0 ? -difference : difference) / 100.0;
    if (difference > 0) adjustment.deposit = amount;
    else adjustment.payment = amount;
    return true;
}

std::string FormatCents(Cents cents) {
    // Whole cents print exactly, whatever their size.
    uint64_t magnitude = cents < 0 ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    std::string digits = std::to_string(magnitude / 100);
    unsigned rest = static_cast<unsigned>(magnitude % 100);
    std::string text =
        WithSeparators(digits + "." + static_cast<char>('0' + rest / 10) + static_cast<char>('0' + rest % 10));
    return cents < 0 ? "-" + text : text;
}
