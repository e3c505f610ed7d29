#pragma once
// Loading and saving the "reconcile" file beside an account.
#include <string>

#include "storage/outcome.h"
#include "storage/reconcile_state.h"

struct ReconcileFileLoad {
    ReconcileState state;  // empty when the file is missing or cannot be read
    bool maySave = true;   // false: saving would lose what the file holds
    Outcome message;       // what to tell the user when the file could not be read
};
// dayKey ("20270101") names the kept copy of a damaged file.
ReconcileFileLoad LoadReconcileFile(const std::string& accountPath, const std::string& dayKey);
Outcome SaveReconcileFile(const std::string& accountPath, const ReconcileState& state);
