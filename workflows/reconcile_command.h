#pragma once
// Edit > Reconcile... and Edit > Undo Last Reconcile on the open account.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "core/reconcile_session.h"

class Register;

// The last imported statement, as the import keeps it beside the account.
struct ImportedStatementProposal {
    bool hasBalance = false;
    StatementFigures ledger;  // its ledger balance and date (the date may be empty)
    std::vector<StatementRecordValue> records;
};

struct ReconcileCommandArgs {
    HWND owner = nullptr;
    Register* ledger = nullptr;
    std::string accountPath;
    int dateFormat = 0;
    bool readOnly = false;
    std::string todayKey;  // yyyymmdd: names a kept damaged copy
    std::string now;       // "yyyy-mm-dd hh:mm:ss": when a reconciliation is done
    ImportedStatementProposal imported;
    // The normal save of the open account after its records changed, as one
    // step of the account's changes named stepName; false (its message shown)
    // when it was not saved.
    std::function<bool(const char* stepName)> saveChanged;
};

// True when the register's records changed (the caller refreshes the grid).
bool RunReconcile(const ReconcileCommandArgs& args);
bool RunUndoLastReconcile(const ReconcileCommandArgs& args);
