// Where the reconcile workflow meets the window's account and grid.
#include "workflows/reconcile_commands.h"

#include <cstdio>

#include "core/dates.h"
#include "core/register.h"
#include "register_view/edit_grid.h"
#include "register_view/save_account.h"
#include "win_base/main_window_state.h"
#include "register_view/show_outcome.h"
#include "storage/import_memory_win.h"
#include "storage/read_only_media.h"
#include "workflows/reconcile_command.h"

namespace {
std::string LocalTimeText() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    char text[32];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                  now.wMinute, now.wSecond);
    return text;
}

// The statement the last import came from, as the import keeps it beside
// the account: its ledger balance and date, and its transactions.
ImportedStatementProposal LastImport(const std::string& accountPath, const std::string& dayKey) {
    ImportedStatementProposal proposal;
    ImportMemoryLoad load = LoadImportMemory(accountPath, dayKey);
    ShowOutcome(load.message);
    const LastImportedStatement& last = load.memory.last;
    if (!last.known) return proposal;
    proposal.hasBalance = last.hasLedgerBalance;
    proposal.ledger.dateKey = last.ledgerDateKey;
    proposal.ledger.ending = last.ledgerCents;
    for (const ImportedRecordValues& record : last.records)
        proposal.records.push_back({record.dateKey, record.cents});
    return proposal;
}

ReconcileCommandArgs OpenAccountArgs(WindowState& window) {
    ReconcileCommandArgs args;
    args.owner = g_hWndMain;
    args.ledger = &window.account.ledger;
    args.accountPath = window.account.path;
    args.dateFormat = g_Date.m_DateFormat;
    args.readOnly = OnReadOnlyMedia();
    args.todayKey = g_Date.TodayKey();
    args.now = LocalTimeText();
    args.saveChanged = [&window](const char* stepName) {
        // Finish (or the undo of one) is one step of Edit > Undo, however many marks it set.
        window.account.history.NameNextChange(stepName);
        window.account.ledger.MarkModified();
        return SaveShownAccount(window.grid);
    };
    return args;
}

void ShowChanged(WindowState& window, bool changed) {
    if (changed) window.grid.Rows().ScrollToEnd();
    window.grid.RefreshGrid(true);
    window.grid.UpdateScrollBar();
}
}  // namespace

void ReconcileCommand(WindowState& window) {
    if (!window.account.ledger.accountOpen) return;
    ReconcileCommandArgs args = OpenAccountArgs(window);
    args.imported = LastImport(args.accountPath, args.todayKey);
    ShowChanged(window, RunReconcile(args));
}

void UndoLastReconcileCommand(WindowState& window) {
    if (!window.account.ledger.accountOpen) return;
    ShowChanged(window, RunUndoLastReconcile(OpenAccountArgs(window)));
}
