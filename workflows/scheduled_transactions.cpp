#include "workflows/scheduled_transactions.h"

#include <cstdio>
#include <cstring>

#include "core/calendar_math.h"
#include "core/check_numbers.h"
#include "core/due_records.h"
#include "core/due_transactions.h"
#include "core/money.h"
#include "core/schedule_occurrences.h"
#include "register_view/forecast_line.h"
#include "storage/schedule_file_win.h"
#include "workflows/due_dialog.h"
#include "workflows/schedule_editor_dialog.h"
#include "workflows/schedule_list_dialog.h"

namespace {
const char* const ScheduleCaption = "Scheduled Transactions";

std::string DayKey(CalendarDay day) {
    char key[16];
    std::snprintf(key, sizeof key, "%04d%02d%02d", day.year % 10000, day.month % 100, day.day % 100);
    return key;
}

// The schedule file for a change by the user: false (after saying why) when
// it must not be written.
bool LoadForChange(const ScheduleWorkArgs& args, ScheduleBook& book) {
    if (args.readOnly) {
        args.show(Outcome::Say("The account is on read-only media, so no scheduled transaction can be changed.",
                               ScheduleCaption));
        return false;
    }
    ScheduleBookLoad load = LoadScheduleBook(args.accountPath, DayKey(args.today));
    if (!load.message.ok) args.show(load.message);
    if (!load.maySave) return false;
    book = load.book;
    return true;
}

void ShowForecastOf(const ScheduleWorkArgs& args, const ScheduleBook& book) {
    ShowForecastLine({args.owner, args.ledger, book, args.today, args.dateFormat});
}

CalendarDay DayOfRecord(const TransRecord& r) {
    int key = 0;
    for (int i = 0; i < 8; ++i) {
        if (r.dateKey[i] < '0' || r.dateKey[i] > '9') return {0, 0, 0};
        key = key * 10 + (r.dateKey[i] - '0');
    }
    return {key / 10000, key / 100 % 100, key % 100};
}
}  // namespace

DueRun OfferDueTransactions(const ScheduleWorkArgs& args, bool atOpen) {
    DueRun run;
    ScheduleBookLoad load = LoadScheduleBook(args.accountPath, DayKey(args.today));
    if (atOpen && !load.message.ok) {
        args.show(load.message);
        // A damaged file is kept in CKdata\Backup by now: an empty one takes
        // its place, so that no later read keeps another copy.
        if (load.maySave && !args.readOnly) {
            Outcome saved = SaveScheduleBook(args.accountPath, load.book);
            if (!saved.ok) args.show(saved);
        }
    }
    ShowForecastOf(args, load.book);
    // What cannot be saved is not entered: it would be offered again.
    if (!load.maySave || args.readOnly) return run;
    std::vector<DueItem> items = DueItems(load.book.schedules, args.today);
    if (items.empty()) return run;
    run.offered = items.size();
    DueDialogResult chosen = RunDueDialog(args.owner, {items, args.dateFormat});
    DueApplied applied = ApplyDueChoices(load.book.schedules, chosen.items, args.today);
    if (!applied.entries.empty()) {
        std::vector<TransRecord> records =
            RecordsForEntries(applied.entries, HighestCheckNumber(args.ledger.head));
        // A failed save of the account leaves the schedules where they were:
        // offered again rather than lost.
        if (!args.enterRecords(records)) return run;
        run.entered = records.size();
    }
    ScheduleBook book = load.book;
    book.schedules = applied.schedules;
    Outcome saved = SaveScheduleBook(args.accountPath, book);
    if (!saved.ok) args.show(saved);
    ShowForecastOf(args, book);
    return run;
}

void ScheduleTransaction(const ScheduleWorkArgs& args, const TransRecord& row) {
    ScheduleBook book;
    if (!LoadForChange(args, book)) return;
    Schedule s;
    s.description.assign(row.description, strnlen(row.description, sizeof row.description));
    s.payment = row.payment;
    s.deposit = row.payment != 0.0 ? 0.0 : row.deposit;
    s.number = row.number[0] ? ScheduleNumber::NextCheckNumber : ScheduleNumber::None;
    CalendarDay rowDay = DayOfRecord(row);
    s.firstDate = HasDay(rowDay) ? rowDay : args.today;
    ScheduleEditorResult made =
        RunScheduleEditor(args.owner, {s, {1, 1, 1}, args.dateFormat, "Schedule This Transaction"});
    if (!made.ok) return;
    Schedule& chosen = made.schedule;
    chosen.doneCount = 0;
    chosen.nextDue = FirstDueFrom(chosen, chosen.firstDate);
    // The row is the first one: it is in the register already.
    if (HasDay(rowDay) && DayNumber(chosen.firstDate) == DayNumber(rowDay) && HasDay(chosen.nextDue) &&
        DayNumber(chosen.nextDue) == DayNumber(rowDay))
        AdvancePastNextDue(chosen);
    book.schedules.push_back(chosen);
    Outcome saved = SaveScheduleBook(args.accountPath, book);
    if (!saved.ok) {
        args.show(saved);
        return;
    }
    ShowForecastOf(args, book);
}

void EditScheduledTransactions(const ScheduleWorkArgs& args) {
    ScheduleBook book;
    if (!LoadForChange(args, book)) return;
    ScheduleListResult result = RunScheduleList(args.owner, {book, args.today, args.dateFormat});
    if (!result.changed) return;
    Outcome saved = SaveScheduleBook(args.accountPath, result.book);
    if (!saved.ok) {
        args.show(saved);
        return;
    }
    ShowForecastOf(args, result.book);
}

void RefreshForecast(const ScheduleWorkArgs& args) {
    ScheduleBookLoad load = LoadScheduleBook(args.accountPath, DayKey(args.today));
    ShowForecastOf(args, load.book);
}

unsigned MillisecondsToMidnight() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    unsigned elapsed = ((now.wHour * 60u + now.wMinute) * 60u + now.wSecond) * 1000u + now.wMilliseconds;
    return 24u * 3600u * 1000u - elapsed + 2000u;
}
