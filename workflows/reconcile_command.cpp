/*
 * Runs a reconciliation, or takes the last one back, on the open register. RunReconcile loads the
 * kept state, asks for the statement, opens the ticking window, then either keeps the ticks for
 * later or marks the records, adds a history entry and saves. RunUndoLastReconcile uses the marks
 * in the newest history entry to reverse them. When records changed, both save the account first
 * and the reconcile state after it. Both work on raw pointers into the ledger's list, gathered
 * afresh after an insert.
 */
#include "workflows/reconcile_command.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

#include "core/dates.h"
#include "core/reconcile_marks.h"
#include "core/register.h"
#include "interchange/import_plan.h"
#include "register_view/show_outcome.h"
#include "storage/reconcile_file_win.h"
#include "win_base/message_box.h"
#include "workflows/reconcile_statement_dialog.h"
#include "workflows/reconcile_window.h"

namespace {
const char* const Caption = "Reconcile";
const char* const UndoCaption = "Undo Last Reconcile";

// Lists the nodes in ledger order; RunReconcile hands the window its records in this same order,
// so a ticked position is an index into this list.
std::vector<TransNode*> Nodes(Register& ledger) {
    std::vector<TransNode*> nodes;
    nodes.reserve(ledger.Count());
    for (TransNode* node = ledger.head; node; node = node->next) nodes.push_back(node);
    return nodes;
}

std::vector<TransRecord*> Records(const std::vector<TransNode*>& nodes) {
    std::vector<TransRecord*> records;
    records.reserve(nodes.size());
    for (TransNode* node : nodes) records.push_back(&node->record);
    return records;
}

ReconcileFileLoad LoadState(const ReconcileCommandArgs& args) {
    ReconcileFileLoad load = LoadReconcileFile(args.accountPath, args.todayKey);
    ShowOutcome(load.message);
    return load;
}

void SaveState(const ReconcileCommandArgs& args, const ReconcileFileLoad& load) {
    if (load.maySave) ShowOutcome(SaveReconcileFile(args.accountPath, load.state));
}

// A statement dated on or before the last one reconciled has been dealt with.
bool AlreadyReconciled(const StatementFigures& statement, const ReconcileState& state) {
    // Keys are yyyymmdd, so string order is date order: with 20240430 reconciled last, 20240430
    // and 20240331 count as done, 20240531 does not. An empty date cannot be compared and does not
    // count as done.
    return !state.history.empty() && !statement.dateKey.empty() &&
           statement.dateKey <= state.history.back().statement.dateKey;
}

StatementDialogArgs StatementProposal(const ReconcileCommandArgs& args, const ReconcileFileLoad& load,
                                      Cents starting) {
    StatementDialogArgs dialog;
    dialog.owner = args.owner;
    dialog.dateFormat = args.dateFormat;
    dialog.starting = starting;
    // What was kept by Later wins over an imported statement; when neither applies, nothing but
    // the starting total is filled in.
    if (load.state.later.kept) {
        dialog.proposed = load.state.later.statement;
        dialog.balanceProposed = true;
        dialog.note = "The statement kept by Later, with its ticks.";
    } else if (args.imported.hasBalance && !AlreadyReconciled(args.imported.ledger, load.state)) {
        dialog.proposed = args.imported.ledger;
        dialog.balanceProposed = true;
        dialog.note = "Proposed from the last imported statement: its ledger balance and date.";
    }
    return dialog;
}

// Finish: the adjustment (if any) put where it sorts, then every ticked
// record and the adjustment marked "R", the account saved once.
std::vector<ReconcileMark> MarkFinished(Register& ledger, const ReconcileWindowResult& result) {
    std::vector<TransNode*> nodes = Nodes(ledger);
    std::unordered_set<TransNode*> ticked;
    // The positions index the list as it was before the adjustment goes in, so they are turned
    // into nodes first. Ticks at 0 and 2 with the adjustment inserted at 1 become positions 0, 1
    // and 3.
    for (size_t position : result.tickedPositions) ticked.insert(nodes[position]);
    if (result.addAdjustment) {
        // The new node is found by comparison: it is the one missing from this set of earlier
        // nodes.
        std::unordered_set<TransNode*> before(nodes.begin(), nodes.end());
        InsertWhereTheySort(ledger, {result.adjustment});
        nodes = Nodes(ledger);
        for (TransNode* node : nodes)
            if (!before.count(node)) ticked.insert(node);
    }
    std::vector<size_t> positions;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (ticked.count(nodes[i])) positions.push_back(i);
    std::vector<ReconcileMark> marks = MarkReconciled(Records(nodes), positions);
    // The marks were set through record pointers, past the ledger, so it has to be told before it
    // recalculates.
    ledger.NoteChangedRecords();
    ledger.Recalculate();
    return marks;
}
}  // namespace

// The ledger is not changed until MarkFinished, so each earlier return leaves the records as they
// were.
bool RunReconcile(const ReconcileCommandArgs& args) {
    Register& ledger = *args.ledger;
    ReconcileFileLoad load = LoadState(args);
    std::vector<TransNode*> nodes = Nodes(ledger);
    std::vector<const TransRecord*> records(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) records[i] = &nodes[i]->record;

    StatementDialogResult statement = AskStatement(StatementProposal(args, load, ReconciledTotal(records)));
    if (!statement.ok) return false;

    ReconcileWindowArgs window;
    window.owner = args.owner;
    window.records = &records;
    window.statement = statement.statement;
    window.dateFormat = args.dateFormat;
    window.readOnly = args.readOnly;
    if (load.state.later.kept) {
        window.showLater = load.state.later.showLater;
        window.ticked = load.state.later.ticks;
    } else {
        // Without a kept session the imported records are passed for ticking, even when the
        // imported balance was not proposed.
        window.tickedValues = args.imported.records;
    }
    ReconcileWindowResult result = RunReconcileWindow(window);
    if (result.choice == ReconcileWindowResult::Cancelled) return false;
    if (result.choice == ReconcileWindowResult::Later) {
        load.state.later.kept = true;
        load.state.later.statement = statement.statement;
        load.state.later.showLater = result.showLater;
        load.state.later.ticks = result.tickedRefs;
        SaveState(args, load);
        return false;
    }

    ReconcileDone done;
    done.statement = statement.statement;
    done.doneAt = args.now;
    done.marks = MarkFinished(ledger, result);
    // A finished reconciliation ends the kept session, so the next run does not start from its old
    // ticks.
    load.state.later = ReconcileLater();
    load.state.history.push_back(done);
    bool saved = args.saveChanged("Reconcile");
    // Written whatever saveChanged returned: the marks stay in the register, and an undo needs the
    // history entry that lists them.
    SaveState(args, load);
    // A failed save has said so; the marks stay in the register, saved with the next change.
    if (!saved) return true;
    DateValue dates;
    dates.SetFormat(args.dateFormat);
    std::string text = "The statement of " + std::string(dates.KeyToDisplay(done.statement.dateKey.c_str())) +
                       " is reconciled: " + std::to_string(done.marks.size()) +
                       (done.marks.size() == 1 ? " transaction" : " transactions") + " marked \"R\"" +
                       (result.addAdjustment ? ", a \"Balance adjustment\" among them." : ".");
    ShowInfo(text.c_str(), Caption);
    return true;
}

bool RunUndoLastReconcile(const ReconcileCommandArgs& args) {
    Register& ledger = *args.ledger;
    ReconcileFileLoad load = LoadState(args);
    if (!load.message.ok) return false;
    if (load.state.history.empty()) {
        ShowInfo("No reconciliation of this account is kept: there is nothing to undo.", UndoCaption);
        return false;
    }
    const ReconcileDone& last = load.state.history.back();
    DateValue dates;
    dates.SetFormat(args.dateFormat);
    std::string date = dates.KeyToDisplay(last.statement.dateKey.c_str());
    std::string question = "Take the \"R\" away again from the " + std::to_string(last.marks.size()) +
                           (last.marks.size() == 1 ? " transaction" : " transactions") +
                           " marked by the reconciliation of the statement of " + date + " (done " + last.doneAt +
                           ")?";
    if (MessageBoxA(MessageOwner(), question.c_str(), UndoCaption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;

    std::vector<TransNode*> nodes = Nodes(ledger);
    // last refers into the history, so its marks must be used before pop_back removes the entry;
    // the date was copied out above for the same reason.
    UndoMarksResult undone = UndoReconcileMarks(Records(nodes), last.marks);
    load.state.history.pop_back();
    bool saved = true;
    // With nothing restored the register is unchanged, so only the reconcile state, now one entry
    // shorter, is left to save.
    if (undone.restored) {
        ledger.NoteChangedRecords();
        ledger.Recalculate();
        saved = args.saveChanged(UndoCaption);
    }
    SaveState(args, load);
    if (!saved) return true;
    std::string text = std::to_string(undone.restored) +
                       (undone.restored == 1 ? " transaction is" : " transactions are") + " no longer reconciled.";
    if (!undone.leftAlone.empty()) {
        text += "\n" + std::to_string(undone.leftAlone.size()) +
                (undone.leftAlone.size() == 1 ? " transaction keeps its" : " transactions keep their") +
                " \"R\": changed, deleted or unmarked since the reconciliation:";
        // At most 10 dates are listed: 13 records left alone give 10 lines and then "... and 3
        // more."
        constexpr size_t Listed = 10;
        for (size_t i = 0; i < undone.leftAlone.size() && i < Listed; ++i)
            text += "\n    " + std::string(dates.KeyToDisplay(undone.leftAlone[i].record.dateKey.c_str()));
        if (undone.leftAlone.size() > Listed)
            text += "\n    ... and " + std::to_string(undone.leftAlone.size() - Listed) + " more.";
    }
    ShowInfo(text.c_str(), UndoCaption);
    // Zero restored means no record changed, though the history entry is gone all the same.
    return undone.restored > 0;
}
