#include "core/money.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C locale's isspace set, as atof and atoi skip it.
bool IsCSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Keeps digits and points, and a "-" in the first place when allowed.
void StripAmount(char* text, bool keepLeadingMinus) {
    // Works in place, as out never gets ahead of in. With the flag "-1,234.50" becomes "-1234.50",
    // without it "1234.50".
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
        // Spaces are refused here, unlike in AmountHasBadChars, and so is a minus anywhere but in
        // first place.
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

double AmountAsShown(double value) {
    // Infinity and NaN print as words, which would read back as 0.
    if (!std::isfinite(value)) return value;
    // Going through the printed text gives the same rounding: 2.675 is stored slightly below that
    // value and becomes 2.67.
    return AmountInCentsFromText(FormatAmount(value).c_str());
}

double AmountCounted(double stored) {
    double scaled = stored * 100.0;
    if (std::fabs(scaled - std::floor(scaled + 0.5)) < 1e-6) return stored;
    return AmountAsShown(stored);
}

double AmountInCentsFromText(const char* text) {
    const char* p = text;
    while (IsCSpace(*p)) ++p;
    bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    long long cents = 0;
    int integerDigits = 0;
    for (; IsDigit(*p); ++p) {
        // Beyond any amount the program takes: the plain reading will do.
        if (++integerDigits > 15) return AmountFromText(text);
        // With at most 15 integer digits cents stays below 10^17 even after the step to
        // hundredths, well within long long.
        cents = cents * 10 + (*p - '0');
    }
    cents *= 100;
    if (*p == '.') {
        ++p;
        int place = 0;
        for (; IsDigit(*p); ++p, ++place) {
            if (place == 0) cents += (*p - '0') * 10;
            if (place == 1) cents += *p - '0';
            // The third decimal alone decides the rounding, away from zero: "1.005" gives 101
            // cents and "1.0049" gives 100.
            if (place == 2 && *p >= '5') cents += 1;
        }
    }
    // Keeps "-0.00" from giving a negative zero.
    if (cents == 0) return 0.0;
    double value = static_cast<double>(cents) / 100.0;
    return negative ? -value : value;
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
        // A point with no digits after it is dropped, and one with none before it gets a 0: "5."
        // is read as "5" and ".5" as "0.5".
        if (!fraction.empty()) {
            if (number.empty()) number = "0";
            number += '.';
            number += fraction;
        }
    }
    if (!anyDigit) return 0.0;
    double value = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
    // from_chars reports this for numbers too large and too small alike and leaves value
    // unchanged; a nonzero integer part tells the first case from the second.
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
        // The cap is one above INT_MAX so that the negated value can still reach INT_MIN. It also
        // keeps the next multiplication far from overflow.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    return static_cast<int>(value);
}

namespace {

// Rounds the decimal text of an amount (digits, at most one point, a leading
// "-") to two decimals, half away from zero: what a person reading the digits
// expects, and what a typed amount gets.
size_t RoundDigitsToCents(const char* digits, size_t count, char* out) {
    const char* end = digits + count;
    bool negative = digits < end && *digits == '-';
    if (negative) ++digits;
    const char* point = digits;
    while (point < end && *point != '.') ++point;
    // out[0] is kept free for a carry into a new first digit.
    char* p = out + 1;
    if (negative) *p++ = '-';
    char* first = p;
    if (point == digits) *p++ = '0';
    for (const char* d = digits; d < point; ++d) *p++ = *d;
    *p++ = '.';
    const char* fraction = point < end ? point + 1 : end;
    for (int place = 0; place < 2; ++place) *p++ = fraction + place < end ? fraction[place] : '0';
    size_t length = static_cast<size_t>(p - (out + 1));
    if (fraction + 2 < end && fraction[2] >= '5') {
        char* d = p - 1;
        for (;; --d) {
            if (d < first) {
                // Every digit was a nine: one more digit in front, in the free place.
                out[0] = negative ? '-' : '1';
                if (negative) out[1] = '1';
                out[length + 1] = '\0';
                return length + 1;
            }
            if (*d == '.') continue;
            if (*d != '9') {
                ++*d;
                break;
            }
            *d = '0';
        }
    }
    std::memmove(out, out + 1, length);
    out[length] = '\0';
    return length;
}

// The text of a value that is the double nearest to a whole number of cents
// (what typing and the balances make): its shortest digits are those cents.
bool FormatWholeCents(double value, char* out, size_t& length) {
    if (!(std::fabs(value) < 1e13)) return false;  // also NaN
    long long cents = std::llround(value * 100.0);
    if (static_cast<double>(cents) / 100.0 != value) return false;
    unsigned long long magnitude = static_cast<unsigned long long>(cents < 0 ? -cents : cents);
    char digits[24];
    size_t n = 0;
    unsigned long long whole = magnitude / 100;
    do {
        digits[n++] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole);
    length = 0;
    if (cents < 0) out[length++] = '-';
    while (n) out[length++] = digits[--n];
    out[length++] = '.';
    out[length++] = static_cast<char>('0' + magnitude % 100 / 10);
    out[length++] = static_cast<char>('0' + magnitude % 10);
    out[length] = '\0';
    return true;
}

// Any other value: its shortest digits that read back as the same double,
// rounded to cents.  A stored 10.125 is "10.125" and shows as 10.13, as the
// same digits typed are kept.
size_t FormatShortestDigits(double value, char* text) {
    char digits[AmountTextSize];
    auto result = std::to_chars(digits, digits + sizeof digits - 4, value, std::chars_format::fixed);
    if (result.ec != std::errc()) {
        std::memcpy(text, "0.00", 5);
        return 4;
    }
    size_t count = static_cast<size_t>(result.ptr - digits);
    if (std::isfinite(value)) return RoundDigitsToCents(digits, count, text);
    std::memcpy(text, digits, count);
    text[count] = '\0';
    return count;
}

}  // namespace

size_t FormatAmountInto(double value, char* buffer, size_t size) {
    char text[AmountTextSize];
    size_t length;
    if (!FormatWholeCents(value, text, length)) length = FormatShortestDigits(value, text);
    // A value just below zero rounds to nothing: it is shown as no amount at all.
    if (length == 5 && std::memcmp(text, "-0.00", 5) == 0) {
        std::memcpy(text, "0.00", 5);
        length = 4;
    }
    if (size == 0) return 0;
    if (length >= size) length = size - 1;
    std::memcpy(buffer, text, length);
    buffer[length] = '\0';
    return length;
}

std::string FormatAmount(double value) {
    char text[AmountTextSize];
    size_t length = FormatAmountInto(value, text, sizeof text);
    return std::string(text, length);
}

namespace {
// Puts "," in front of the last `tail` characters.
void InsertCommaBefore(char* text, size_t tail) {
    size_t length = std::strlen(text);
    // Moves tail + 1 bytes to take the terminator along, so the buffer needs a spare byte.
    std::memmove(text + length - tail + 1, text + length - tail, tail + 1);
    text[length - tail] = ',';
}
}  // namespace

void InsertSeparators(char* text) {
    bool negative = text[0] == '-';
    size_t length = std::strlen(text);
    // The limit allows for the sign; otherwise "-123.45" would become "-,123.45".
    if (length >= (negative ? 8u : 7u)) InsertCommaBefore(text, 6);
    length = std::strlen(text);
    // The length now includes the first comma: "1234567.89" has become "1234,567.89", 11
    // characters, and turns into "1,234,567.89".
    if (length >= (negative ? 12u : 11u)) InsertCommaBefore(text, 10);
}

std::string WithSeparators(const std::string& text) {
    std::string buffer = text;
    // InsertSeparators writes past the old end, so the string is grown first and cut back to its
    // real length afterwards.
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
