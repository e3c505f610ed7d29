#pragma once
// The figures behind View > Reports: the balance day by day, where the money
// went in a period and the money in and out per month.  Values in, results
// out, all in whole cents.
#include <cstdint>
#include <string>
#include <vector>

#include "core/reconcile_figures.h"  // CentsOf: a stored amount as the cents it counts for
#include "core/report_period.h"

class Register;

// One transaction as the reports see it; description points into the register.
struct ReportEntry {
    int day = NoDay;
    int64_t paymentCents = 0;
    int64_t depositCents = 0;
    const char* description = "";
};

// Every transaction of the register in its order (date order), with each
// amount as it counts in the balances.
std::vector<ReportEntry> ReportEntriesOf(const Register& account);

// A scheduled occurrence still to come: the signed change it brings.
struct FutureEntry {
    int day = 0;
    int64_t cents = 0;
    std::string description;
};

struct BalancePoint {
    int day;
    int64_t cents;  // the balance at the end of the day
    bool forecast;  // after today
};

// One point a day over the period; when the period holds today, it goes on
// forecastDays past today (or to the period's end, if later) with the future
// entries added day by day.  Undated transactions count from the start, as
// they do in the register's ending balance.
std::vector<BalancePoint> BalanceOverTime(const std::vector<ReportEntry>& entries,
                                          const std::vector<FutureEntry>& future, ReportPeriod period, int today,
                                          int forecastDays);

struct SpendingGroup {
    std::string name;     // as first written, without its numbers and dates
    int64_t cents = 0;    // payments in the period
    int count = 0;        // how many payments
    int shareTenths = 0;  // of a percent of all payments, rounded
    bool other = false;   // the groups beyond the largest, together
};

struct Spending {
    std::vector<SpendingGroup> groups;  // largest first, "Other" last
    int64_t totalCents = 0;
};

// Payments in the period grouped by their description (case ignored, numbers
// and dates left out), at most maxGroups rows: the largest maxGroups - 1 and
// "Other" when there are more.
Spending WhereMoneyWent(const std::vector<ReportEntry>& entries, ReportPeriod period, int maxGroups);

// The group a description falls in: lower case, without runs of digits and
// the separators of dates and numbers, spaces and dashes at the ends dropped.
std::string SpendingGroupKey(const char* description);
// The same with the case kept, for showing.
std::string SpendingGroupName(const char* description);
extern const char* const NoDescriptionName;

struct MonthFlow {
    int year = 0, month = 0;
    int64_t inCents = 0;   // deposits
    int64_t outCents = 0;  // payments
};

// Every calendar month the period touches, empty ones too.
std::vector<MonthFlow> MoneyInAndOut(const std::vector<ReportEntry>& entries, ReportPeriod period);
