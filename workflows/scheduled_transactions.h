#pragma once
// Scheduled transactions of the open account: scheduling a row, the list,
// and the due ones at open and at midnight.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/register.h"
#include "core/schedule.h"
#include "storage/outcome.h"

struct ScheduleWorkArgs {
    HWND owner;
    const Register& ledger;   // read only: records go in through enterRecords
    std::string accountPath;  // the schedule file sits beside it
    CalendarDay today;
    int dateFormat;
    bool readOnly;  // read-only media: nothing is entered or written
    // Puts the records into the register where they sort and saves the
    // account once; false when the save failed (its message shown).
    std::function<bool(const std::vector<TransRecord>&)> enterRecords;
    std::function<void(const Outcome&)> show;  // a message for the user
};

struct DueRun {
    size_t offered = 0;  // rows in the Due Transactions dialog
    size_t entered = 0;
};
// The due ones in one Due Transactions dialog (nothing when none is due).
// atOpen: the schedule file's own messages (damaged, unreadable) are said.
DueRun OfferDueTransactions(const ScheduleWorkArgs& args, bool atOpen);

// Edit > Schedule This Transaction...: the editor filled from the row; the
// row itself counts as the first occurrence when the first date is its date.
void ScheduleTransaction(const ScheduleWorkArgs& args, const TransRecord& row);
// Edit > Scheduled Transactions...
void EditScheduledTransactions(const ScheduleWorkArgs& args);

// The forecast line for the account as it is now.
void RefreshForecast(const ScheduleWorkArgs& args);

// Milliseconds from the local time now to just after the next midnight.
unsigned MillisecondsToMidnight();
