/*
 * Converts dates between typed text, eight-digit keys and display text, following the format
 * number held in DateValue. Parsing splits the text into three numbers, assigns them to day, month
 * and year by format, checks them against the calendar and then fills the fields and the key.
 * Display takes a key apart in the same order. Display text and today's key are returned in two
 * static buffers, so a caller must copy a result before asking for the next one of its kind.
 */
#include "core/dates.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

DateValue g_Date;

namespace {

// Indexed by the format number, so the order must match the cases in ParseDate and KeyToDisplay.
const char* const FormatNames[4] = {"MM/DD/YY", "DD/MM/YY", "YY/MM/DD", "YY/DD/MM"};

CalendarDay LocalTimeToday() {
    std::time_t now = std::time(nullptr);
    std::tm* local = std::localtime(&now);
    // localtime may return null; a fixed valid day keeps TodayKey well formed.
    if (!local) return {2000, 1, 1};
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

TodaySource g_TodaySource = &LocalTimeToday;

char g_DisplayBuffer[9];
char g_TodayBuffer[32];

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// The month must be 1 to 12, since it indexes the table; both callers check it first.
int DaysInMonth(int month, int year) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2 && IsLeapYear(year)) return 29;
    return lengths[month - 1];
}

int ValidFormat(int format) { return format >= 0 && format <= 3 ? format : 0; }

// Splits the text into three numbers; false when it has no usable shape.
bool ReadGroups(const char* text, int groups[3]) {
    size_t length = std::strlen(text);
    int separators = 0;
    for (size_t i = 0; i < length; ++i) {
        char c = text[i];
        if (c == '/' || c == ' ') {
            ++separators;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    if (length < 5 || length > 8) return false;
    if (separators == 0) {
        // Without separators each group needs both its digits: "030524" gives 3, 5 and 24, while
        // "30524" is refused.
        if (length != 6) return false;
        for (int g = 0; g < 3; ++g) groups[g] = (text[2 * g] - '0') * 10 + (text[2 * g + 1] - '0');
        return true;
    }
    // Slash and space count alike and may be mixed. Requiring exactly two also keeps group within
    // 0 to 2 whenever a digit is stored below.
    if (separators != 2) return false;
    int group = 0;
    size_t pieceLength = 0;
    groups[0] = groups[1] = groups[2] = 0;
    // Runs one step past the last character so that the terminator closes the third piece. An
    // empty piece, as in "3//24", fails.
    for (size_t i = 0; i <= length; ++i) {
        char c = text[i];
        if (c == '/' || c == ' ' || c == '\0') {
            if (pieceLength == 0) return false;
            ++group;
            pieceLength = 0;
        } else {
            // At most six digits per piece, so this cannot overflow.
            groups[group] = groups[group] * 10 + (c - '0');
            ++pieceLength;
        }
    }
    return true;
}

}  // namespace

void SetTodaySource(TodaySource source) { g_TodaySource = source ? source : &LocalTimeToday; }

// The key must not be null. A shorter one gives 0: its terminator is no digit, so reading stops
// there.
int DayOfYearOfKey(const char* key) {
    int digits[8];
    for (int i = 0; i < 8; ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        digits[i] = key[i] - '0';
    }
    int y = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    int m = digits[4] * 10 + digits[5];
    int d = digits[6] * 10 + digits[7];
    if (y < 1980 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(m, y)) return 0;
    int yearDay = d;
    // For 20240301 this adds up to 1 + 31 + 29 = 61.
    for (int before = 1; before < m; ++before) yearDay += DaysInMonth(before, y);
    return yearDay;
}

const char* DateFormatName(int format) { return FormatNames[ValidFormat(format)]; }

void DateValue::SetFormat(int n) { m_DateFormat = (n >= 0 && n <= 3) ? n : 0; }

bool DateValue::ParseDate(const char* text) {
    // A failed parse leaves these four at 0 but dateKey as it was, so callers must go by the
    // return value.
    day = month = year = dayOfYear = 0;
    int groups[3];
    if (!text || !ReadGroups(text, groups)) return false;
    int d = 0, m = 0, y = 0;
    switch (ValidFormat(m_DateFormat)) {
    case 0:
        m = groups[0];
        d = groups[1];
        y = groups[2];
        break;
    case 1:
        d = groups[0];
        m = groups[1];
        y = groups[2];
        break;
    case 2:
        y = groups[0];
        m = groups[1];
        d = groups[2];
        break;
    default:
        y = groups[0];
        d = groups[1];
        m = groups[2];
        break;
    }
    // Two-digit years from 80 to 99 fall in the 1900s and 0 to 79 in the 2000s: 85 gives 1985, 24
    // gives 2024.
    y = (y >= 80 && y <= 99) ? 1900 + y : 2000 + y;
    // A five-digit year would not fit the eight-digit key.
    if (y > 9999) return false;
    if (m < 1 || m > 12) return false;
    // Relies on the month check above and on the full year: February 29 is accepted in 2024 and
    // refused in 2023.
    if (d < 1 || d > DaysInMonth(m, y)) return false;
    if (y == 0) return false;
    int yearDay = d;
    for (int before = 1; before < m; ++before) yearDay += DaysInMonth(before, y);
    day = static_cast<int16_t>(d);
    month = static_cast<int16_t>(m);
    year = static_cast<int16_t>(y);
    dayOfYear = static_cast<int16_t>(yearDay);
    char key[40];
    std::snprintf(key, sizeof key, "%4u%02d%02d", static_cast<unsigned>(y), m, d);
    std::memcpy(dateKey, key, sizeof dateKey);  // eight digits and the zero: y is 1980..9999
    return true;
}

const char* DateValue::KeyToDisplay(const char* key) {
    g_DisplayBuffer[0] = '\0';
    // Stored keys are read from files: never rely on the terminator.
    if (!key) return g_DisplayBuffer;
    // The slices below reach up to the eighth character, so a shorter key gives empty text.
    // Characters other than digits are not refused and show as they stand.
    for (int i = 0; i < 8; ++i)
        if (key[i] == '\0') return g_DisplayBuffer;
    const char* yy = key + 2;
    const char* mm = key + 4;
    const char* dd = key + 6;
    const char* groups[3];
    switch (ValidFormat(m_DateFormat)) {
    case 0:
        groups[0] = mm;
        groups[1] = dd;
        groups[2] = yy;
        break;
    case 1:
        groups[0] = dd;
        groups[1] = mm;
        groups[2] = yy;
        break;
    case 2:
        groups[0] = yy;
        groups[1] = mm;
        groups[2] = dd;
        break;
    default:
        groups[0] = yy;
        groups[1] = dd;
        groups[2] = mm;
        break;
    }
    for (int g = 0; g < 3; ++g) {
        // Each group fills two places and its separator the third, so the final zero lands in the
        // ninth byte: "20240305" becomes "03/05/24" in format 0.
        g_DisplayBuffer[3 * g] = groups[g][0];
        g_DisplayBuffer[3 * g + 1] = groups[g][1];
        g_DisplayBuffer[3 * g + 2] = g < 2 ? '/' : '\0';
    }
    return g_DisplayBuffer;
}

const char* DateValue::TodayKey() {
    CalendarDay today = g_TodaySource();
    std::snprintf(g_TodayBuffer, sizeof g_TodayBuffer, "%4d%02d%02d", today.year, today.month, today.day);
    return g_TodayBuffer;
}

const char* DateValue::FormatName() const { return DateFormatName(m_DateFormat); }

std::string DateValue::DateErrorText(DateErrorKind kind) {
    std::string today = KeyToDisplay(TodayKey());
    std::string name = FormatName();
    auto spaced = [](std::string s) {
        // Positions 2 and 5 hold the slashes both in the format names and in a displayed date.
        if (s.size() > 5) s[2] = s[5] = ' ';
        return s;
    };
    auto compact = [](std::string s) {
        std::string out;
        for (char c : s)
            if (c != '/') out += c;
        return out;
    };
    char examples[512];
    std::snprintf(examples, sizeof examples,
                  "    %s (i.e. %s) - leading zeros not required\n"
                  "    %s (i.e. %s) - leading zeros not required\n"
                  "    %s (i.e. %s) - leading zeros required",
                  name.c_str(), today.c_str(), spaced(name).c_str(), spaced(today).c_str(), compact(name).c_str(),
                  compact(today).c_str());
    const char* format;
    switch (kind) {
    case DateErrorRegister:
        format = "Enter a valid date in one of the following formats: \n\n%s\n\nOr delete this transaction.";
        break;
    case DateErrorRangeFrom:
        format = "Enter a valid \"Range From\" date in one of the following formats: \n\n%s";
        break;
    case DateErrorRangeTo:
        format = "Enter a valid \"Range To\" date in one of the following formats: \n\n%s";
        break;
    default: format = "Enter a valid date in one of the following formats: \n\n%s"; break;
    }
    char message[1024];
    std::snprintf(message, sizeof message, format, examples);
    return message;
}
