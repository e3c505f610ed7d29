#pragma once
// A report chart out of the window: to the printer, to the clipboard as a
// picture, its table to a CSV file.
#include <windows.h>

#include <functional>
#include <string>

#include "workflows/report_charts.h"

using ChartDrawing = std::function<void(HDC dc, const RECT& area, const ChartStyle& style)>;

// Through the register's print path: the printer dialog, the Printing window
// with Cancel, the chart across the page's width at the printer's DPI.
bool PrintChart(HWND owner, const std::string& title, const std::string& accountName, const ChartDrawing& draw);

// The chart at the size `picture` shows it, as an enhanced metafile; null
// when it cannot be made.
HENHMETAFILE ChartMetafile(HWND picture, const ChartDrawing& draw);
// The chart on the clipboard as a metafile and as a bitmap; false (and told)
// when the clipboard cannot be had.
bool CopyChartPicture(HWND owner, HWND picture, const ChartDrawing& draw);

// Asks for a file (suggesting name.csv) and writes csv through a temporary
// beside it; never inside CKdata or CKoptions.  False when nothing was written.
bool ExportReportCsv(HWND owner, const std::string& name, const std::string& csv);
