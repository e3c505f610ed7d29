#pragma once
// The figures of a reconciliation against a bank statement, in whole cents:
// a difference is zero exactly when the cents agree, never "0.00 off".
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/trans_record.h"

using Cents = int64_t;

// A stored amount as the cents it counts for in the register's balances.
Cents CentsOf(double stored);
// deposit - payment of a record, in those cents.
Cents ChangeInCents(const TransRecord& record);
// The total of the reconciled records: the balance the next statement starts from.
Cents ReconciledTotal(const std::vector<const TransRecord*>& records);

// A ticked record counts as a payment when it lowers the balance, else as a
// deposit (a record holding both counts once, by its net change).
struct ReconcileFigures {
    Cents starting = 0;
    Cents statementEnding = 0;
    int paymentCount = 0;
    Cents paymentSum = 0;  // positive: what the ticked payments take away
    int depositCount = 0;
    Cents depositSum = 0;

    void Tick(const TransRecord& record);
    void Untick(const TransRecord& record);
    Cents Cleared() const { return starting - paymentSum + depositSum; }
    // What the statement shows beyond the cleared balance.
    Cents Difference() const { return statementEnding - Cleared(); }
    bool Balanced() const { return Difference() == 0; }
};

// The "Balance adjustment" that closes a difference: a deposit when the
// statement shows more, a payment when it shows less.  False when the
// difference is zero or larger than one entry may hold (nothing is made).
bool MakeBalanceAdjustment(Cents difference, const char* statementDateKey, TransRecord& adjustment);

const char* const BalanceAdjustmentText = "Balance adjustment";

// "1,234.56", "-0.05": cents as the register shows amounts.
std::string FormatCents(Cents cents);
