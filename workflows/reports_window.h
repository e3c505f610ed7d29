#pragma once
// View > Reports: the three charts of an account over a chosen period, each
// with its figures as text, to print, copy as a picture or save as CSV.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/report_data.h"

class Register;

// The window's controls.
constexpr int ReportsChartChoiceId = 11001, ReportsPeriodChoiceId = 11002, ReportsFromId = 11003,
              ReportsToId = 11004, ReportsShowId = 11005, ReportsPictureId = 11006, ReportsFiguresId = 11007,
              ReportsPrintId = 11008, ReportsCopyId = 11009, ReportsExportId = 11010;

enum class ReportChart { Balance = 0, Spending = 1, Months = 2 };
constexpr int ReportChartCount = 3;
const char* ReportChartName(ReportChart chart);

struct ReportsArgs {
    explicit ReportsArgs(const Register& ledger) : account(ledger) {}
    const Register& account;  // read only, for as long as the window is open
    HWND owner = nullptr;
    std::string accountName;  // code page 1252, as stored
    int dateFormat = 0;       // of the range boxes
    int today = 0;            // day number
    // The scheduled occurrences still to come from one day to another
    // (overdue ones on the day after today); none when not given.
    std::function<std::vector<FutureEntry>(int firstDay, int lastDay)> futureBetween;
    int forecastDays = 30;
    int spendingGroups = 8;
};

struct ReportsResult {
    bool printed = false, copied = false, exported = false;
};

ReportsResult ShowReportsWindow(const ReportsArgs& args);
