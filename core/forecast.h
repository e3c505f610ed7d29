#pragma once
// The balance a number of days ahead, from the register's transactions and
// the scheduled ones still to come, and the first day it goes below a
// minimum.
#include <string>
#include <vector>

#include "core/register.h"
#include "core/schedule.h"

// One register transaction as the forecast counts it.
struct LedgerAmount {
    CalendarDay date;
    double amount;            // deposit less payment, as the balances count it
    const char* description;  // the record's own text, up to 90 bytes
};
// Every transaction of the list from head that has a date.
std::vector<LedgerAmount> LedgerAmountsOf(const TransNode* head);

struct Forecast {
    CalendarDay until;
    double balance = 0.0;  // at the end of `until`
    // The first transaction that takes the balance below the minimum from
    // today on (belowToday: it is below already today).
    bool goesBelow = false;
    bool belowToday = false;
    CalendarDay belowOn{0, 0, 0};
    std::string belowBy;  // that transaction's description
    double belowBalance = 0.0;
};

// Scheduled occurrences due before today but not yet entered count on today.
Forecast ForecastBalance(const std::vector<LedgerAmount>& ledger, const std::vector<Schedule>& schedules,
                         CalendarDay today, int days, double minimum);

// The same from the register's list itself, without a copy of its amounts.
Forecast ForecastOfRegister(const TransNode* head, const std::vector<Schedule>& schedules, CalendarDay today,
                            int days, double minimum);

// "Forecast 01/31/27: 1,234.56" in the register's date format (0..3), and the
// warning, or "" when there is none.
std::string ForecastLineText(const Forecast& forecast, int dateFormat);
std::string ForecastWarningText(const Forecast& forecast, double minimum, int dateFormat);
