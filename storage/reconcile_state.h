#pragma once
// What the "reconcile" file beside an account holds: the statement and ticks
// that Later kept, and the reconciliations done, each with the records it
// marked, so Undo Last Reconcile takes exactly those marks away.
#include <cstddef>
#include <string>
#include <vector>

#include "core/reconcile_marks.h"
#include "core/reconcile_session.h"
#include "storage/addition_file.h"

struct ReconcileLater {
    bool kept = false;
    StatementFigures statement;
    bool showLater = false;
    std::vector<RecordRef> ticks;
};

struct ReconcileDone {
    StatementFigures statement;
    std::string doneAt;  // "yyyy-mm-dd hh:mm:ss", local time
    std::vector<ReconcileMark> marks;
};

struct ReconcileState {
    ReconcileLater later;
    std::vector<ReconcileDone> history;  // oldest first
};

constexpr const char* ReconcileFileKind = "reconcile";
constexpr int ReconcileFileVersion = 1;

// The file's rows, each a list of fields (the shared layout adds the header,
// the escapes and the check).
using ReconcileRows = AdditionRows;

ReconcileRows EncodeReconcileRows(const ReconcileState& state);

struct ReconcileRowsDecoded {
    bool ok = false;
    std::string message;  // "line N: ..." when not ok
    ReconcileState state;
};
// firstLine: the line number of the first row in the file, for the message.
ReconcileRowsDecoded DecodeReconcileRows(const ReconcileRows& rows, size_t firstLine);

// The whole file through the shared layout; its rows start on line 2.
std::string EncodeReconcileFile(const ReconcileState& state);
ReconcileRowsDecoded DecodeReconcileFile(const std::string& bytes);
