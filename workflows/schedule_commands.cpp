#include "workflows/schedule_commands.h"

#include "core/calendar_math.h"
#include "core/dates.h"
#include "core/description_index.h"
#include "core/register.h"
#include "interchange/import_plan.h"
#include "register_view/edit_grid.h"
#include "register_view/save_account.h"
#include "register_view/show_outcome.h"
#include "register_view/transaction_commands.h"
#include "storage/app_paths.h"
#include "storage/read_only_media.h"
#include "storage/schedule_file_win.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "workflows/schedule_ids.h"
#include "workflows/scheduled_transactions.h"

namespace {
constexpr UINT RetryMs = 60 * 1000;

bool EnterRecords(const std::vector<TransRecord>& records) {
    // The grid's blank new row would sort among them and be saved as a record.
    g_Grid.DropEmptyLastRow();
    // Completion picks the new descriptions up from the list as it is after.
    g_Descriptions.BuildBeforeListChange();
    InsertWhereTheySort(g_Register, records);
    g_Descriptions.Rebuild(g_Register.head);
    g_Register.modified = true;
    g_Register.Recalculate();
    bool saved = SaveAccount();  // one save for all of them
    g_Grid.RefreshGrid(true);
    g_Grid.UpdateScrollBar();
    return saved;
}

ScheduleWorkArgs OpenAccountArgs() {
    return {g_hWndMain,          g_Register,        CurrentAccountPath, TodayOfClock(),
            g_Date.m_DateFormat, OnReadOnlyMedia(), &EnterRecords,      [](const Outcome& o) { ShowOutcome(o); }};
}

void ArmMidnightCheck(HWND window, UINT delay) { SetTimer(window, DueCheckTimerId, delay, nullptr); }
}  // namespace

void ScheduleThisTransactionCommand(HWND window) {
    if (!g_Register.accountOpen || !CheckForErrors(window)) return;
    int focus = g_Grid.m_Focus;
    const TransNode* node = focus >= 0 && focus < RowCount ? g_Register.rowNodes[focus] : nullptr;
    if (!node || !node->record.dateKey[0] || !node->record.description[0]) {
        ShowInfo("Click in a transaction with a date and a description first: it is what is scheduled.",
                 "Schedule This Transaction");
        g_Grid.FocusCell(-1, -1);
        return;
    }
    TransRecord row = node->record;
    ScheduleTransaction(OpenAccountArgs(), row);
    g_Grid.FocusCell(-1, -1);
}

void ScheduledTransactionsCommand(HWND window) {
    if (!g_Register.accountOpen || !CheckForErrors(window)) return;
    EditScheduledTransactions(OpenAccountArgs());
    g_Grid.FocusCell(-1, -1);
}

void OfferDueTransactionsAtOpen() {
    if (!g_Register.accountOpen) return;
    OfferDueTransactions(OpenAccountArgs(), true);
    ArmMidnightCheck(g_hWndMain, MillisecondsToMidnight());
    g_Grid.FocusCell(-1, -1);
}

void OnDueCheckTimer(HWND window) {
    KillTimer(window, DueCheckTimerId);
    if (!g_Register.accountOpen) return;
    // Not over another dialog, nor over a change not yet saved (its checks
    // would speak at midnight): a minute later.
    if (!IsWindowEnabled(window) || g_Register.modified || !CheckForErrors(window)) {
        ArmMidnightCheck(window, RetryMs);
        return;
    }
    OfferDueTransactions(OpenAccountArgs(), false);
    ArmMidnightCheck(window, MillisecondsToMidnight());
    g_Grid.FocusCell(-1, -1);
}
