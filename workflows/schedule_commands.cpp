#include "workflows/schedule_commands.h"

#include "core/calendar_math.h"
#include "core/dates.h"
#include "core/register.h"
#include "interchange/import_plan.h"
#include "register_view/save_account.h"
#include "register_view/show_outcome.h"
#include "register_view/transaction_commands.h"
#include "storage/read_only_media.h"
#include "win_base/main_window_state.h"
#include "win_base/message_box.h"
#include "workflows/schedule_ids.h"
#include "workflows/scheduled_transactions.h"

namespace {
constexpr UINT RetryMs = 60 * 1000;

// Puts the records in where they sort and saves the account once.
bool EnterRecords(WindowState& state, const std::vector<TransRecord>& records) {
    EditWindw& grid = state.grid;
    Register& ledger = state.account.ledger;
    // The grid's blank new row would sort among them and be saved as a record.
    grid.DropEmptyLastRow();
    // Completion picks the new descriptions up from the list as it is after.
    state.account.descriptions.BuildBeforeListChange();
    InsertWhereTheySort(ledger, records);
    state.account.descriptions.Rebuild(ledger.head);
    ledger.MarkModified();
    ledger.Recalculate();
    // One save for all of them, one step of Edit > Undo.
    state.account.history.NameNextChange("Enter Due Transactions");
    bool saved = SaveShownAccount(grid);
    grid.RefreshGrid(true);
    grid.UpdateScrollBar();
    return saved;
}

ScheduleWorkArgs ArgsFor(WindowState& state) {
    return {g_hWndMain,
            state.account.ledger,
            state.account.path,
            TodayOfClock(),
            g_Date.m_DateFormat,
            OnReadOnlyMedia(),
            [&state](const std::vector<TransRecord>& records) { return EnterRecords(state, records); },
            [](const Outcome& o) { ShowOutcome(o); }};
}

void ArmMidnightCheck(HWND window, UINT delay) { SetTimer(window, DueCheckTimerId, delay, nullptr); }
}  // namespace

void ScheduleThisTransactionCommand(WindowState& state) {
    EditWindw& grid = state.grid;
    Register& ledger = state.account.ledger;
    if (!ledger.accountOpen || !CheckForErrors(grid)) return;
    int focus = grid.m_Focus;
    const RowWindow& rows = grid.Rows();
    const TransNode* node = focus >= 0 && focus < rows.Count() ? rows.rowNodes[focus] : nullptr;
    if (!node || !node->record.dateKey[0] || !node->record.description[0]) {
        ShowInfo("Click in a transaction with a date and a description first: it is what is scheduled.",
                 "Schedule This Transaction");
        grid.FocusCell(-1, -1);
        return;
    }
    TransRecord row = node->record;
    ScheduleTransaction(ArgsFor(state), row);
    grid.FocusCell(-1, -1);
}

void ScheduledTransactionsCommand(WindowState& state) {
    if (!state.account.ledger.accountOpen || !CheckForErrors(state.grid)) return;
    EditScheduledTransactions(ArgsFor(state));
    state.grid.FocusCell(-1, -1);
}

void OfferDueTransactionsAtOpen(WindowState& state) {
    if (!state.account.ledger.accountOpen) return;
    OfferDueTransactions(ArgsFor(state), true);
    ArmMidnightCheck(g_hWndMain, MillisecondsToMidnight());
    state.grid.FocusCell(-1, -1);
}

void OnDueCheckTimer(HWND window) {
    KillTimer(window, DueCheckTimerId);
    WindowState* state = StateOf(window);
    if (!state || !state->account.ledger.accountOpen) return;
    // Not over another dialog, nor over a change not yet saved (its checks
    // would speak at midnight): a minute later.
    if (!IsWindowEnabled(window) || state->account.ledger.Modified() || !CheckForErrors(state->grid)) {
        ArmMidnightCheck(window, RetryMs);
        return;
    }
    OfferDueTransactions(ArgsFor(*state), false);
    ArmMidnightCheck(window, MillisecondsToMidnight());
    state->grid.FocusCell(-1, -1);
}
