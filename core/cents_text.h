#pragma once
// Whole cents as text: "-1234.50", or "-1,234.50" with separators.
#include <cstdint>
#include <string>

std::string CentsText(int64_t cents, bool separators = false);
// A share in tenths of a percent: "12.5%".
std::string ShareText(int tenths);
// An ISO 8601 day ("2026-12-01") and month ("2026-12") of a day number.
std::string IsoDayText(int dayNumber);
std::string IsoMonthText(int year, int month);
