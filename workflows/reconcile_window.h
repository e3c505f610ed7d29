#pragma once
// The reconcile window: the unreconciled transactions of the statement's
// period with tick boxes, and the figures the ticks make, live.
#include <windows.h>

#include <vector>

#include "core/reconcile_session.h"

// Control ids of the window and of the statement dialog.
enum ReconcileControlId {
    ReconcileShowLaterId = 10801,
    ReconcileListId = 10802,
    ReconcileStatementLineId = 10803,
    ReconcileStartingId = 10810,
    ReconcilePaymentsId = 10811,
    ReconcileDepositsId = 10812,
    ReconcileClearedId = 10813,
    ReconcileEndingId = 10814,
    ReconcileDifferenceId = 10815,
    ReconcileFinishId = 10820,
    ReconcileLaterId = 10821,
    ReconcileDateEditId = 10830,
    ReconcileBalanceEditId = 10831,
    ReconcileStartingLineId = 10832,
    ReconcileProposalLineId = 10833,
};

struct ReconcileWindowArgs {
    HWND owner = nullptr;
    // The register's records in its order; the window only reads them.
    const std::vector<const TransRecord*>* records = nullptr;
    StatementFigures statement;
    int dateFormat = 0;
    bool showLater = false;
    // Ticked before the window opens: Later's ticks, the imported statement's records.
    std::vector<RecordRef> ticked;
    std::vector<StatementRecordValue> tickedValues;
    // Read-only media: the window works, Finish and Later say nothing can be saved.
    bool readOnly = false;
};

struct ReconcileWindowResult {
    enum Choice { Cancelled, Later, Finished } choice = Cancelled;
    std::vector<size_t> tickedPositions;
    std::vector<RecordRef> tickedRefs;
    bool showLater = false;
    // Finished with a difference left: the "Balance adjustment" to add.
    bool addAdjustment = false;
    TransRecord adjustment = {};
};

ReconcileWindowResult RunReconcileWindow(const ReconcileWindowArgs& args);

// The texts of the figures, as the window shows them (for tests and benchmarks).
struct ReconcileFigureTexts {
    std::string starting, payments, deposits, cleared, ending, difference;
};
ReconcileFigureTexts FigureTexts(const ReconcileFigures& figures);
