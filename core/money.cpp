#include "core/money.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C locale's isspace set, as atof and atoi skip it.
bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Keeps digits and points, and a "-" in the first place when allowed.
void StripAmount(char* text, bool keepLeadingMinus) {
    char* out = text;
    for (const char* in = text; *in; ++in) {
        if (IsDigit(*in) || *in == '.' || (keepLeadingMinus && in == text && *in == '-')) {
            *out++ = *in;
        }
    }
    *out = '\0';
}

bool OutOfRange(char* text, bool keepLeadingMinus, double upper) {
    StripAmount(text, keepLeadingMinus);
    if (text[0] == '\0') return false;
    double value = AmountFromText(text);
    return value > upper || value < -DisplayLimit;
}

}  // namespace

bool AmountHasBadChars(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (!IsDigit(*p) && *p != '.' && *p != ',' && *p != ' ') return true;
    }
    return false;
}

bool AmountOutOfRange(char* text) { return OutOfRange(text, false, EntryLimit); }

bool SignedAmountHasBadChars(const char* text) {
    for (const char* p = text; *p; ++p) {
        if (*p == '-' && p == text) continue;
        if (!IsDigit(*p) && *p != '.' && *p != ',') return true;
    }
    return false;
}

bool SignedAmountOutOfRange(char* text) { return OutOfRange(text, true, EntryLimit); }

bool StatementAmountOutOfRange(char* text) { return OutOfRange(text, true, DisplayLimit); }

double SnapToZero(double value) {
    if (value > -SnapLimit && value < SnapLimit) return 0.0;
    return value;
}

double AmountFromText(const char* text) {
    const char* p = text;
    while (IsCSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Rebuild the prefix atof would read (no exponent: amount texts never carry one).
    std::string number;
    bool anyDigit = false;
    bool nonZeroInteger = false;
    while (IsDigit(*p)) {
        if (*p != '0') nonZeroInteger = true;
        number += *p++;
        anyDigit = true;
    }
    if (*p == '.') {
        ++p;
        std::string fraction;
        while (IsDigit(*p)) {
            fraction += *p++;
            anyDigit = true;
        }
        if (!fraction.empty()) {
            if (number.empty()) number = "0";
            number += '.';
            number += fraction;
        }
    }
    if (!anyDigit) return 0.0;
    double value = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                  std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        value = nonZeroInteger ? HUGE_VAL : 0.0;
    }
    return negative ? -value : value;
}

int IntFromText(const char* text) {
    const char* p = text;
    while (IsCSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    // Saturates instead of overflowing, so every runtime gives the same value.
    long long value = 0;
    while (IsDigit(*p)) {
        value = value * 10 + (*p++ - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

std::string FormatAmount(double value) {
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc()) return "0.00";
    return std::string(buffer, result.ptr);
}

namespace {
// Puts "," in front of the last `tail` characters.
void InsertCommaBefore(char* text, size_t tail) {
    size_t length = std::strlen(text);
    std::memmove(text + length - tail + 1, text + length - tail, tail + 1);
    text[length - tail] = ',';
}
}  // namespace

void InsertSeparators(char* text) {
    bool negative = text[0] == '-';
    size_t length = std::strlen(text);
    if (length >= (negative ? 8u : 7u)) InsertCommaBefore(text, 6);
    length = std::strlen(text);
    if (length >= (negative ? 12u : 11u)) InsertCommaBefore(text, 10);
}

std::string WithSeparators(const std::string& text) {
    std::string buffer = text;
    buffer.append(3, '\0');
    InsertSeparators(&buffer[0]);
    buffer.resize(std::strlen(buffer.c_str()));
    return buffer;
}

std::string FormatBalance(double value) {
    if (value > DisplayLimit) return "*******.**";
    if (value < -DisplayLimit) return "-*******.**";
    return FormatAmount(value);
}
