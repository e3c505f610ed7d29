/*
 * Formats amounts, shares and dates with integer arithmetic, so no cent is lost to floating-point
 * rounding. Amounts are split into sign, whole part and two digits, while day numbers are first
 * turned into calendar days.
 */
#include "core/cents_text.h"

#include <cstdio>

#include "core/report_period.h"

std::string CentsText(int64_t cents, bool separators) {
    const bool negative = cents < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(cents) : static_cast<uint64_t>(cents);
    // Separators go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567
    // and then 1,234,567.
    std::string whole = std::to_string(magnitude / 100);
    if (separators)
        for (size_t i = whole.size(); i > 3; i -= 3) whole.insert(i - 3, ",");
    const unsigned fraction = static_cast<unsigned>(magnitude % 100);
    std::string text = negative ? "-" : "";
    text += whole;
    text += '.';
    // Both digits are written separately, so 5 cents gives .05.
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

std::string ShareText(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%"; }

std::string IsoDayText(int dayNumber) {
    const CalendarDay d = CalendarDayOf(dayNumber);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

std::string IsoMonthText(int year, int month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d", year, month);
    return text;
}
