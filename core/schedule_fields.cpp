/*
 * Turns a schedule into the editor's texts and choice numbers, and the edited ones back into a
 * schedule. The way back works on a copy of the base schedule and stops at the first field that
 * cannot be read, with the message to show. ScheduleProblem then judges the whole, and the next
 * due date is worked out last, from a schedule that has passed. The same dateFormat must be used
 * in both directions, or a date text may be read differently from how it was written.
 */
#include "core/schedule_fields.h"

#include <vector>

#include "core/money.h"
#include "core/schedule_occurrences.h"
#include "core/schedule_text.h"

namespace {

// A whole number of at most six digits; false for anything else.
bool WholeNumber(const std::string& text, int& value) {
    // The length limit also bounds the sum below to 999999, so it cannot overflow an int.
    if (text.empty() || text.size() > 6) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

ScheduleFields FieldsOf(const Schedule& s, int dateFormat) {
    ScheduleFields f;
    f.description = s.description;
    // The deposit alone decides the side, so a schedule with both amounts zero shows as a payment.
    f.isDeposit = s.deposit != 0.0 ? 1 : 0;
    f.amount = FormatAmount(f.isDeposit ? s.deposit : s.payment);
    f.firstDate = DayDisplay(s.firstDate, dateFormat);
    f.firstDay = std::to_string(s.firstDay);
    f.secondDay = std::to_string(s.secondDay);
    f.everyMonths = std::to_string(s.everyMonths);
    f.endCount = std::to_string(s.endCount);
    f.endDate = s.end == ScheduleEnd::OnDate ? DayDisplay(s.endDate, dateFormat) : std::string();
    f.number = static_cast<int>(s.number);
    f.frequency = static_cast<int>(s.frequency);
    f.end = static_cast<int>(s.end);
    f.whenDue = static_cast<int>(s.whenDue);
    return f;
}

ScheduleFromFieldsResult ScheduleFromFields(const ScheduleFields& f, const Schedule& base, CalendarDay resumeFrom,
                                            int dateFormat) {
    ScheduleFromFieldsResult result;
    Schedule s = base;
    auto refuse = [&](const std::string& why) {
        result.problem = why;
        return result;
    };
    s.description = Trimmed(f.description);
    // The money functions get a zero-terminated copy of their own, so the caller's field is left
    // as typed.
    std::vector<char> amount(f.amount.begin(), f.amount.end());
    amount.push_back('\0');
    if (Trimmed(f.amount).empty()) return refuse("Type the amount of the payment or the deposit.");
    if (AmountHasBadChars(amount.data()) || AmountOutOfRange(amount.data()))
        return refuse("The amount must be a number from 0.00 to " + FormatAmount(EntryLimit) + ".");
    double value = AmountInCentsFromText(amount.data());
    s.payment = f.isDeposit ? 0.0 : value;
    s.deposit = f.isDeposit ? value : 0.0;
    if (!DayFromText(Trimmed(f.firstDate), dateFormat, s.firstDate))
        return refuse("The first date is not a date Tillory reads (" + std::string(DateFormatName(dateFormat)) +
                      ").");
    s.number = static_cast<ScheduleNumber>(f.number);
    s.frequency = static_cast<ScheduleFrequency>(f.frequency);
    s.end = static_cast<ScheduleEnd>(f.end);
    s.whenDue = static_cast<ScheduleWhenDue>(f.whenDue);
    // The days are read only for the frequency that uses them; otherwise base's values stay,
    // whatever the fields hold. WholeNumber checks digits, not the range: 45 gets through here and
    // goes on to ScheduleProblem.
    if (s.frequency == ScheduleFrequency::TwiceAMonth &&
        (!WholeNumber(Trimmed(f.firstDay), s.firstDay) || !WholeNumber(Trimmed(f.secondDay), s.secondDay)))
        return refuse("Twice a month needs two days of the month, from 1 to 31 (31: the last day).");
    if (s.frequency == ScheduleFrequency::EveryNMonths && !WholeNumber(Trimmed(f.everyMonths), s.everyMonths))
        return refuse("Type how many months apart, from 1 to " + std::to_string(MaxEveryMonths) + ".");
    if (s.end == ScheduleEnd::AfterCount && !WholeNumber(Trimmed(f.endCount), s.endCount))
        return refuse("Type how many times, from 1 to " + std::to_string(MaxEndCount) + ".");
    if (s.end == ScheduleEnd::OnDate && !DayFromText(Trimmed(f.endDate), dateFormat, s.endDate))
        return refuse("The end date is not a date Tillory reads (" + std::string(DateFormatName(dateFormat)) +
                      ").");
    // An end date not in use takes a known value instead of keeping an old one from base.
    if (s.end != ScheduleEnd::OnDate) s.endDate = s.firstDate;
    s.laterOn = {0, 0, 0};
    // Cleared before the check, so that a refused or accepted schedule is not judged by its old
    // due date. doneCount stays from base: after 5 of 12 occurrences, an edit leaves 7 to come.
    s.nextDue = {0, 0, 0};
    std::string problem = ScheduleProblem(s);
    if (!problem.empty()) return refuse(problem);
    s.nextDue = FirstDueFrom(s, resumeFrom);
    result.ok = true;
    result.schedule = s;
    return result;
}
