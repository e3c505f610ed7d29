#pragma once
// The tables of View > Reports as CSV: UTF-8 with a byte-order mark, a
// heading row, ISO 8601 dates, plain amounts, CR LF, as the account export.
#include <string>
#include <vector>

#include "core/report_data.h"

// Date,Balance,Forecast ("yes" on the days after today).
std::string BalanceCsvText(const std::vector<BalancePoint>& points);
// Description,Payments,Amount,Share; a description is written as text
// (never as a formula) and converted from the register's code page.
std::string SpendingCsvText(const Spending& spending);
// Month,In,Out,Net.
std::string MonthsCsvText(const std::vector<MonthFlow>& months);
