#pragma once
// Dates: parsing in the four formats, yyyymmdd keys, display and the message
// that explains the accepted forms.
#include <cstdint>
#include <string>

enum DateErrorKind {
    DateErrorRegister = 0,  // ends "Or delete this transaction."
    DateErrorPlain = 1,
    DateErrorRangeFrom = 2,
    DateErrorRangeTo = 3,
};

struct CalendarDay {
    int year, month, day;
};
// Where today's date comes from; the Windows build uses GetLocalTime, tests a fixed day.
using TodaySource = CalendarDay (*)();
void SetTodaySource(TodaySource source);

class DateValue {
public:
    int16_t day = 0;
    int16_t month = 0;
    int16_t year = 0;
    char dateKey[9] = {};
    int16_t dayOfYear = 0;
    int32_t m_DateFormat = 0;

    void SetFormat(int n);
    bool ParseDate(const char* text);
    // Shared result buffer, overwritten by the next call.
    const char* KeyToDisplay(const char* key);
    const char* TodayKey();
    const char* FormatName() const;
    std::string DateErrorText(DateErrorKind kind);
};

const char* DateFormatName(int format);
// The day of the year of a stored yyyymmdd key, 0 when the key is no date
// that ParseDate could have made (eight digits, years 1980 to 9999).
int DayOfYearOfKey(const char* key);
extern DateValue g_Date;
