#pragma once
// The figures of each report as plain lines (CR LF), for the text under the
// chart that screen readers read and that is copied with it.
#include <string>
#include <vector>

#include "core/report_data.h"

// The start, the lowest and highest days, today and the end (of the
// forecast, when there is one), then every day.
std::string BalanceFiguresText(const std::vector<BalancePoint>& points, int today);
std::string SpendingFiguresText(const Spending& spending);
std::string MonthsFiguresText(const std::vector<MonthFlow>& months);
// "Jan", "Feb", ...
const char* MonthShortName(int month);
