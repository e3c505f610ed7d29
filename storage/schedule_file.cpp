/*
 * Turns a schedule book into rows of text fields and back. Writing puts the forecast row first and
 * then one row per schedule, with enum values as words, days as yyyymmdd and amounts with two
 * decimals. Reading checks the field count of a row, then takes its fields in order through a
 * FieldReader, which keeps the first problem found. The first bad row ends the reading with its
 * line number, and ok is set only after the last row has passed.
 */
#include "storage/schedule_file.h"

#include <cmath>
#include <cstdio>

#include "core/calendar_math.h"
#include "core/money.h"
#include "core/schedule_occurrences.h"
#include "interchange/code_page.h"

namespace {

// The position of a word in these four tables is the numeric value of its enum: writing indexes by
// the value and Name casts the index back. A table and its enum must therefore keep the same
// order, and a changed word makes files already saved unreadable.
const char* const FrequencyNames[] = {"weekly",           "every-2-weeks",  "twice-a-month", "monthly",
                                      "monthly-last-day", "every-n-months", "yearly"};
const char* const EndNames[] = {"never", "after", "on"};
const char* const WhenDueNames[] = {"remind", "enter"};
const char* const NumberNames[] = {"none", "next-check"};

// Counts the leading "schedule" word, so the last field is row[16]. The size is checked before a
// field is read, because FieldReader indexes the row without a check of its own.
constexpr size_t ScheduleFields = 17;

std::string DayText(CalendarDay day) {
    if (!HasDay(day)) return {};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", day.year, day.month, day.day);
    return buffer;
}

std::string CentsText(double amount) {
    // Rounds instead of cutting off, since 0.29 * 100 comes out just under 29 in binary and would
    // otherwise be written as 0.28.
    long long cents = std::llround(amount * 100.0);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%lld.%02lld", cents / 100, cents % 100);
    return buffer;
}

// A field that does not read is the row's problem, kept for the message.
struct FieldReader {
    const AdditionRow& row;
    std::string problem;

    bool Fail(const std::string& why) {
        // Later problems in the same row do not replace the first. The false result lets a caller
        // return it directly and stops an && chain.
        if (problem.empty()) problem = why;
        return false;
    }
    bool Whole(size_t i, int low, int high, int& out, const char* what) {
        const std::string& text = row[i];
        // At most six digits, so the value cannot pass 999999 and the sum below cannot overflow an
        // int. A sign or a space is refused, and out keeps its old value on failure.
        if (text.empty() || text.size() > 6) return Fail(std::string(what) + " is not a number");
        int value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return Fail(std::string(what) + " is not a number");
            value = value * 10 + (c - '0');
        }
        if (value < low || value > high) return Fail(std::string(what) + " is out of range");
        out = value;
        return true;
    }
    bool Day(size_t i, bool mayBeEmpty, CalendarDay& out, const char* what) {
        const std::string& text = row[i];
        if (text.empty() && mayBeEmpty) {
            out = {0, 0, 0};
            return true;
        }
        // Exactly eight digits are required before std::stoi sees them, so it cannot throw.
        // "20240229" splits into 2024, 2 and 29, and the calendar check then accepts it, while
        // "20230229" is refused.
        bool digits = text.size() == 8;
        for (char c : text) digits = digits && c >= '0' && c <= '9';
        if (!digits) return Fail(std::string(what) + " is not a yyyymmdd date");
        CalendarDay day{std::stoi(text.substr(0, 4)), std::stoi(text.substr(4, 2)), std::stoi(text.substr(6, 2))};
        if (!IsCalendarDay(day)) return Fail(std::string(what) + " is not a day of the calendar");
        out = day;
        return true;
    }
    // Digits, a point and two digits: what CentsText writes, up to the entry limit.
    bool Amount(size_t i, double& out, const char* what) {
        const std::string& text = row[i];
        size_t point = text.find('.');
        // In "12.34" the point is at 2 and the size is 5, which is point + 3. One to seven digits
        // may stand before the point; "12.3", ".50" and "-1.00" all fail.
        bool shape = point != std::string::npos && point >= 1 && point <= 7 && text.size() == point + 3;
        for (size_t k = 0; shape && k < text.size(); ++k) shape = k == point || (text[k] >= '0' && text[k] <= '9');
        if (!shape) return Fail(std::string(what) + " is not an amount like 12.34");
        double value = std::stod(text.substr(0, point)) + std::stod(text.substr(point + 1)) / 100.0;
        if (value > EntryLimit) return Fail(std::string(what) + " is over " + FormatAmount(EntryLimit));
        // The value worked out above serves only for the limit; the stored amount is converted
        // from the text itself.
        out = AmountInCentsFromText(text.c_str());
        return true;
    }
    template <typename E, size_t N>
    bool Name(size_t i, const char* const (&names)[N], E& out, const char* what) {
        // The match is exact, including case, and the index found becomes the enum value.
        for (size_t k = 0; k < N; ++k) {
            if (row[i] == names[k]) {
                out = static_cast<E>(k);
                return true;
            }
        }
        return Fail(std::string(what) + " \"" + row[i] + "\" is not one Tillory writes");
    }
};

std::string LineProblem(size_t rowIndex, const std::string& why) {
    return "line " + std::to_string(rowIndex + 2) + ": " + why;
}

}  // namespace

bool IsForecastDays(int days) { return days == 30 || days == 60 || days == 90; }

AdditionRows ScheduleBookRows(const ScheduleBook& book) {
    AdditionRows rows;
    rows.push_back({"forecast", std::to_string(book.forecastDays), CentsText(book.forecastMinimum)});
    for (const Schedule& s : book.schedules) {
        // The order here must match the field numbers that ScheduleBookFromRows reads, and the
        // number of fields must equal ScheduleFields.
        rows.push_back({"schedule", Cp1252ToUtf8(s.description), NumberNames[static_cast<int>(s.number)],
                        CentsText(s.payment), CentsText(s.deposit), DayText(s.firstDate),
                        FrequencyNames[static_cast<int>(s.frequency)], std::to_string(s.firstDay),
                        std::to_string(s.secondDay), std::to_string(s.everyMonths),
                        EndNames[static_cast<int>(s.end)], std::to_string(s.endCount), DayText(s.endDate),
                        WhenDueNames[static_cast<int>(s.whenDue)], DayText(s.nextDue), std::to_string(s.doneCount),
                        DayText(s.laterOn)});
    }
    return rows;
}

ScheduleBookDecoded ScheduleBookFromRows(const AdditionRows& rows) {
    // The book starts with its defaults, so rows without a forecast row leave the forecast
    // settings at those. On a refusal it may already hold earlier rows, so ok must be tested
    // before the book is used.
    ScheduleBookDecoded decoded;
    bool sawForecast = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        const AdditionRow& row = rows[r];
        FieldReader read{row, {}};
        if (!row.empty() && row[0] == "forecast") {
            if (row.size() != 3) return decoded.problem = LineProblem(r, "a forecast row has 3 fields"), decoded;
            if (sawForecast) return decoded.problem = LineProblem(r, "a second forecast row"), decoded;
            sawForecast = true;
            ScheduleBook& book = decoded.book;
            // The chain's own result is dropped: it stops at the first failure, and the reason is
            // left in read.problem for the test at the end of the loop.
            read.Whole(1, 0, 999, book.forecastDays, "the forecast days") &&
                (IsForecastDays(book.forecastDays) || read.Fail("the forecast days are not 30, 60 or 90")) &&
                read.Amount(2, book.forecastMinimum, "the forecast minimum");
        } else if (!row.empty() && row[0] == "schedule") {
            if (row.size() != ScheduleFields) {
                return decoded.problem = LineProblem(r, "a schedule row has " + std::to_string(ScheduleFields) +
                                                            " fields, not " + std::to_string(row.size())),
                       decoded;
            }
            Schedule s;
            s.description = Utf8ToCp1252(row[1]);
            // Converting back and comparing finds letters that code page 1252 cannot hold, which
            // would otherwise be changed without a word.
            if (Cp1252ToUtf8(s.description) != row[1])
                read.Fail("the description has letters Tillory cannot show");
            // Read as unsigned, because accented letters are above 0x7F and would be negative, and
            // so below 0x20, in a signed char.
            for (unsigned char c : s.description) {
                if (c < 0x20) read.Fail("the description holds a tab or a line break");
            }
            // Fields are read in file order, and field 10 has to come before field 12: an empty
            // end date is accepted only when the end just read is not OnDate.
            read.Name(2, NumberNames, s.number, "the number") && read.Amount(3, s.payment, "the payment") &&
                read.Amount(4, s.deposit, "the deposit") && read.Day(5, false, s.firstDate, "the first date") &&
                read.Name(6, FrequencyNames, s.frequency, "the frequency") &&
                read.Whole(7, 1, 31, s.firstDay, "the first day") &&
                read.Whole(8, 1, 31, s.secondDay, "the second day") &&
                read.Whole(9, 1, MaxEveryMonths, s.everyMonths, "the months between") &&
                read.Name(10, EndNames, s.end, "the end") &&
                read.Whole(11, 1, MaxEndCount, s.endCount, "the number of times") &&
                read.Day(12, s.end != ScheduleEnd::OnDate, s.endDate, "the end date") &&
                read.Name(13, WhenDueNames, s.whenDue, "what happens when due") &&
                read.Day(14, true, s.nextDue, "the next due date") &&
                read.Whole(15, 0, 999999, s.doneCount, "the count done") &&
                read.Day(16, true, s.laterOn, "the day of Later");
            if (read.problem.empty()) {
                // An unused end date left empty takes the first date, so the schedule holds a real
                // day there when ScheduleProblem looks at it.
                if (s.end != ScheduleEnd::OnDate && !HasDay(s.endDate)) s.endDate = s.firstDate;
                // Fields that are each valid may still not fit together, so the schedule is
                // checked as a whole, but only once all of them have been read.
                std::string why = ScheduleProblem(s);
                if (!why.empty()) read.Fail(why);
            }
            if (read.problem.empty()) decoded.book.schedules.push_back(s);
        } else {
            // An empty row ends here too, since both tests above need a first field.
            return decoded.problem = LineProblem(r, "a row of a kind Tillory does not write"), decoded;
        }
        if (!read.problem.empty()) return decoded.problem = LineProblem(r, read.problem), decoded;
    }
    decoded.ok = true;
    return decoded;
}
