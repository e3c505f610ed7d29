#pragma once
// Undo and Redo for an open account.  Every saved change is one step, held as
// the records it took out and put in and where, so a step costs what it
// changed; an import or a restore names its step.  Steps are taken from what
// a save writes, so no way of changing the account can slip past them.
#include <cstddef>
#include <string>
#include <vector>

#include "core/trans_record.h"

class Register;

// At position among the dated records, removed (in order) gave way to added.
struct RecordSplice {
    size_t position = 0;
    std::vector<TransRecord> removed;
    std::vector<TransRecord> added;
};

enum class StepKind { Edit, Mark, New, Delete, Named, Several };

struct UndoStep {
    StepKind kind = StepKind::Several;
    std::string name;                   // a named step: "Import", "Restore from Backup"
    TransRecord subject{};              // the transaction an Edit, Mark, New or Delete names
    std::vector<RecordSplice> splices;  // forward in this order, back in reverse
};

class UndoHistory {
public:
    // An account was opened: what it holds now is the starting point.
    void Start(const Register& ledger);
    // The account closed: nothing is left to undo.
    void Clear();
    // The next saved change is one step with this name, however many records it touches.
    void NameNextChange(const std::string& name);
    // After a save: the change since the last one becomes a step and what was
    // undone can no longer be redone.  False when nothing had changed.
    bool NoteSaved(const Register& ledger);

    const UndoStep* NextUndo() const { return done_.empty() ? nullptr : &done_.back(); }
    const UndoStep* NextRedo() const { return undone_.empty() ? nullptr : &undone_.back(); }
    // The step applied backward (forward) to the ledger through its own calls;
    // the caller saves, and that save finds nothing new.  False, with nothing
    // changed, when the ledger does not hold what was last saved.
    bool Undo(Register& ledger);
    bool Redo(Register& ledger);

    size_t Steps() const { return done_.size(); }

private:
    bool Apply(Register& ledger, const UndoStep& step, bool forward);

    bool started_ = false;
    std::vector<TransRecord> saved_;  // the dated records as last saved
    std::vector<UndoStep> done_;
    std::vector<UndoStep> undone_;
    std::string pendingName_;
};

// The splices that turn before into after: the differing middle, or a
// record taken out at one end of it and another put in at the other (an edit
// that moved the record) as two small ones.
std::vector<RecordSplice> SplicesBetween(const std::vector<TransRecord>& before,
                                         const std::vector<TransRecord>& after);
// What the menu says after "Undo " or "Redo ": "Delete 12/05/26 Rent", with
// dateText the subject's date as the register shows it; "&" doubled.
std::string StepLabel(const UndoStep& step, const std::string& dateText);
