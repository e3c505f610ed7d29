#pragma once
// "Forecast <date>: <balance>" under the totals, with the warning when the
// balance goes below the minimum before then.  Shown only for an account
// with scheduled transactions.
#include <windows.h>

#include "core/register.h"
#include "storage/schedule_file.h"

// A child of the main window, in the scheduled transactions' id range.
constexpr int ForecastLineId = 10990;

struct ForecastLineArgs {
    HWND mainWindow;
    const Register& ledger;
    const ScheduleBook& book;
    CalendarDay today;
    int dateFormat;
};
void ShowForecastLine(const ForecastLineArgs& args);
void HideForecastLine(HWND mainWindow);
// Under the totals wherever they are now (after the layout moved them).
void PlaceForecastLine(HWND mainWindow);
// The forecast's text itself, as shown ("" without scheduled transactions).
std::string ForecastLineShown(HWND mainWindow);
