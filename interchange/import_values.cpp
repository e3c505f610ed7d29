#include "interchange/import_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/money.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsLeap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

// The month must be 1 to 12, as it indexes the table; MakeKey tests that before calling.
int DaysIn(int month, int year) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : lengths[month - 1];
}

// The register shows and reads back two-digit years, 80-99 as 19xx and 00-79
// as 20xx, and the loader refuses anything earlier: a date outside those years
// would save an account that could not be opened again.
constexpr int FirstImportYear = 1980;
constexpr int LastImportYear = 2079;

// Writes key only on success, so a caller can try one order of day and month and then another.
bool MakeKey(int year, int month, int day, std::string& key) {
    if (year < FirstImportYear || year > LastImportYear || month < 1 || month > 12 || day < 1 ||
        day > DaysIn(month, year))
        return false;
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", year, month, day);
    key = text;
    return true;
}

// Expects digits only and checks nothing; callers pass at most four, so the value cannot overflow.
int Number(const std::string& digits) {
    int value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

// Checks the length first, so a true result also means the characters up to from + count exist.
bool AllDigits(const std::string& text, size_t from, size_t count) {
    if (text.size() < from + count) return false;
    for (size_t i = from; i < from + count; ++i)
        if (!IsDigit(text[i])) return false;
    return true;
}
}  // namespace

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Changes bytes in place, so the length and all positions stay the same. The cast matters because
// tolower is undefined for negative char values.
std::string Lowercase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool ReadImportDate(const std::string& raw, int dateFormat, std::string& key) {
    std::string text = Trimmed(raw);
    // yyyymmdd, and OFX's date-times that start with it.
    if (AllDigits(text, 0, 8) && (text.size() == 8 || IsDigit(text[8]) || text[8] == '.' || text[8] == '['))
        return MakeKey(Number(text.substr(0, 4)), Number(text.substr(4, 2)), Number(text.substr(6, 2)), key);
    // ISO 8601, perhaps with a time after it.
    if (AllDigits(text, 0, 4) && text.size() >= 10 && text[4] == '-' && text[7] == '-' && AllDigits(text, 5, 2) &&
        AllDigits(text, 8, 2) && (text.size() == 10 || text[10] == 'T' || text[10] == ' '))
        return MakeKey(Number(text.substr(0, 4)), Number(text.substr(5, 2)), Number(text.substr(8, 2)), key);

    std::string groups[3];
    int group = 0;
    bool apostropheYear = false;
    for (char c : text) {
        if (IsDigit(c)) {
            // Four digits is the longest a year can be.
            if (groups[group].size() >= 4) return false;
            groups[group] += c;
        } else if (c == ' ') {
            continue;  // QIF pads single digits: " 1/ 5'08"
        } else if (c == '/' || c == '-' || c == '.' || c == '\'') {
            // Refuses an empty group, as in "1//08", and a third separator.
            if (groups[group].empty() || group == 2) return false;
            // Each separator overwrites this, so only the one before the last group counts: true
            // for 12/31'08.
            apostropheYear = c == '\'';
            ++group;
        } else {
            return false;
        }
    }
    if (group != 2 || groups[2].empty()) return false;
    int a = Number(groups[0]), b = Number(groups[1]), c = Number(groups[2]);
    // Three short groups: an account whose dates begin with the year reads
    // them that way, unless that gives no date.
    if (groups[0].size() <= 2 && groups[2].size() <= 2 && !apostropheYear &&
        (dateFormat == 2 || dateFormat == 3)) {
        // With format 2, "08/12/31" becomes 20081231. "12/31/08" would need month 31, so it falls
        // through and is read with the year last.
        const int year2 = a >= 80 ? 1900 + a : 2000 + a;
        if (dateFormat == 2 ? MakeKey(year2, b, c, key) : MakeKey(year2, c, b, key)) return true;
    }
    int year, first, second;
    bool yearFirst = groups[0].size() == 4;
    if (yearFirst) {
        year = a, first = b, second = c;
    } else {
        if (groups[2].size() == 4) {
            year = c;
        } else if (groups[2].size() == 2) {
            year = apostropheYear ? 2000 + c : (c >= 80 ? 1900 + c : 2000 + c);
        } else {
            return false;
        }
        first = a, second = b;
    }
    // Day and month have at most two digits; this also refuses a first group of three.
    if (groups[yearFirst ? 1 : 0].size() > 2 || groups[yearFirst ? 2 : 1].size() > 2) return false;
    // Which of the two is the month: the account's format, unless the day shows itself.
    bool monthFirst = yearFirst ? dateFormat != 3 : (dateFormat == 0 || dateFormat == 2);
    // A number above 12 can only be the day: 31.12.2008 is read as 31 December even in a
    // month-first account. 03/04/2008 stays with the format, and two numbers above 12 are refused
    // by MakeKey.
    if (first > 12 && second <= 12) monthFirst = false;
    if (second > 12 && first <= 12) monthFirst = true;
    return monthFirst ? MakeKey(year, first, second, key) : MakeKey(year, second, first, key);
}

bool ReadImportAmount(const std::string& text, long long& cents, bool* rounded, char decimalMark) {
    bool changed = false;
    if (!ReadAmountWithMark(text, decimalMark == ',' ? ',' : '.', cents, changed)) return false;
    if (rounded) *rounded = changed;
    return true;
}

std::string Visible(const std::string& text) {
    std::string out;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) {
            out += c;
        } else if (c == '\0') {
            out += "\\0";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", u);
            out += code;
        }
    }
    return out;
}

// Gives 0 for a key that does not start with eight digits. Only differences between results mean
// anything.
long DayNumber(const std::string& key) {
    if (!AllDigits(key, 0, 8)) return 0;
    long y = Number(key.substr(0, 4)), m = Number(key.substr(4, 2)), d = Number(key.substr(6, 2));
    // Days from civil (proleptic Gregorian).
    y -= m <= 2;
    long era = y / 400;
    long yoe = y - era * 400;
    // Years are counted from March, which puts the leap day last: February 2008 belongs to 2007 as
    // month 11. March 1 gives 0 and April 1 gives 31.
    long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

std::string ImportDateProblem(const std::string& text) {
    return "the date \"" + Visible(Trimmed(text)) + "\" cannot be read as a date from 1980 to 2079.";
}

bool ReadImportDateInOrder(const std::string& raw, int dateFormat, std::string& key) {
    std::string text = Trimmed(raw);
    // The forms that carry their own order read as always.
    if (AllDigits(text, 0, 8) && (text.size() == 8 || IsDigit(text[8]) || text[8] == '.' || text[8] == '['))
        return ReadImportDate(text, dateFormat, key);
    if (AllDigits(text, 0, 4) && text.size() >= 10 && text[4] == '-' && text[7] == '-')
        return ReadImportDate(text, dateFormat, key);
    std::string groups[3];
    int group = 0;
    bool apostropheYear = false;
    for (char c : text) {
        if (IsDigit(c)) {
            if (groups[group].size() >= 4) return false;
            groups[group] += c;
        } else if (c == ' ') {
            continue;
        } else if (c == '/' || c == '-' || c == '.' || c == '\'') {
            if (groups[group].empty() || group == 2) return false;
            apostropheYear = c == '\'';
            ++group;
        } else {
            return false;
        }
    }
    if (group != 2 || groups[2].empty()) return false;
    const int a = Number(groups[0]), b = Number(groups[1]), c = Number(groups[2]);
    const bool monthFirst = dateFormat == 0 || dateFormat == 2;
    if (groups[0].size() == 4) {
        // A year written out first: only an account that writes the day first
        // after its year reads the day before the month.
        if (groups[1].size() > 2 || groups[2].size() > 2) return false;
        return dateFormat != 3 ? MakeKey(a, b, c, key) : MakeKey(a, c, b, key);
    }
    if (groups[0].size() > 2 || groups[1].size() > 2) return false;
    if (groups[2].size() == 4 || apostropheYear) {
        if (groups[2].size() != 4 && groups[2].size() != 2) return false;
        const int year = groups[2].size() == 4 ? c : apostropheYear ? 2000 + c : (c >= 80 ? 1900 + c : 2000 + c);
        return monthFirst ? MakeKey(year, a, b, key) : MakeKey(year, b, a, key);
    }
    if (groups[2].size() != 2) return false;
    if (dateFormat == 0 || dateFormat == 1) {
        const int year = c >= 80 ? 1900 + c : 2000 + c;
        return monthFirst ? MakeKey(year, a, b, key) : MakeKey(year, b, a, key);
    }
    // A two-digit year first is written with both its digits.
    if (groups[0].size() != 2) return false;
    const int year = a >= 80 ? 1900 + a : 2000 + a;
    return monthFirst ? MakeKey(year, b, c, key) : MakeKey(year, c, b, key);
}

bool ReadAmountWithMark(const std::string& raw, char mark, long long& cents, bool& rounded) {
    std::string text = Trimmed(raw);
    rounded = false;
    bool negative = false, signed_ = false;
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = signed_ = true;
        text = Trimmed(text.substr(1, text.size() - 2));
    }
    // A sign after the digits, as some banks write debits.
    if (text.size() >= 2 && (text.back() == '-' || text.back() == '+')) {
        if (signed_) return false;
        negative = text.back() == '-';
        signed_ = true;
        text = Trimmed(text.substr(0, text.size() - 1));
    }
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (signed_) return false;
        negative = text[i] == '-';
        ++i;
    }
    // A currency sign: the dollar, the euro and the pound in the register's code page.
    if (i < text.size() && (text[i] == '$' || text[i] == '\x80' || text[i] == '\xA3')) ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    const char grouping = mark == '.' ? ',' : '.';
    long long whole = 0;
    int digits = 0, sinceGroup = -1;
    for (; i < text.size() && text[i] != mark; ++i) {
        const char c = text[i];
        if (c == grouping || c == ' ' || c == '\xA0' || (mark == '.' && c == '\'')) {
            if (digits == 0 || sinceGroup == 0 || (sinceGroup > 0 && sinceGroup != 3)) return false;
            // A first group of more than three digits, or one led by a zero (0.125), is no grouping.
            if (sinceGroup < 0 && (digits > 3 || text[i - digits] == '0')) return false;
            sinceGroup = 0;
            continue;
        }
        if (!IsDigit(c)) return false;
        if (sinceGroup >= 0) ++sinceGroup;
        ++digits;
        // Far beyond any limit: keep a value that is still beyond it.
        if (whole < 100000000000000LL) whole = whole * 10 + (c - '0');
    }
    if (sinceGroup >= 0 && sinceGroup != 3) return false;
    std::string decimals;
    if (i < text.size()) {
        for (++i; i < text.size(); ++i) {
            if (!IsDigit(text[i])) return false;
            decimals += text[i];
        }
    }
    if (digits == 0 && decimals.empty()) return false;
    long long fraction = 0;
    if (decimals.size() > 2) {
        // Rounded to cents as a typed amount is.
        fraction = std::llround(AmountInCentsFromText(("0." + decimals).c_str()) * 100.0);
        rounded = decimals.find_first_not_of('0', 2) != std::string::npos;
    } else {
        fraction =
            decimals.empty() ? 0 : (decimals[0] - '0') * 10 + (decimals.size() == 2 ? decimals[1] - '0' : 0);
    }
    cents = whole * 100 + fraction;
    if (negative) cents = -cents;
    return true;
}

DecimalMark DecideDecimalMark(const std::vector<std::string>& amounts) {
    long long point = 0, comma = 0;
    bool pointReadsAll = true, commaReadsAll = true, same = true;
    size_t readable = 0, pointReads = 0, commaReads = 0, pointRounds = 0, commaRounds = 0;
    for (const std::string& text : amounts) {
        bool pointRounded = false, commaRounded = false;
        const bool byPoint = ReadAmountWithMark(text, '.', point, pointRounded);
        const bool byComma = ReadAmountWithMark(text, ',', comma, commaRounded);
        if (!byPoint && !byComma) continue;  // not an amount at all: its row says so
        ++readable;
        pointReads += byPoint, commaReads += byComma;
        pointRounds += byPoint && pointRounded, commaRounds += byComma && commaRounded;
        pointReadsAll = pointReadsAll && byPoint;
        commaReadsAll = commaReadsAll && byComma;
        same = same && byPoint && byComma && point == comma;
    }
    DecimalMark decided;
    if (pointReadsAll && commaReadsAll) {
        // Either reads every amount: the one that needs no rounding, else the point.
        decided.mark = commaRounds < pointRounds ? ',' : '.';
        decided.toldByFile = same;
    } else if (pointReadsAll || commaReadsAll) {
        decided.mark = pointReadsAll ? '.' : ',';
        decided.toldByFile = readable > 0;
    } else {
        // The amounts contradict each other: the mark most of them take, so that the
        // row that breaks it is the one named.
        decided.mark = commaReads > pointReads ? ',' : '.';
    }
    return decided;
}
