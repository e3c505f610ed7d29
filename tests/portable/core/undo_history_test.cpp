// The undo history over sequences of the changes an account goes through:
// after every undo and every redo the ledger must hold exactly the records it
// held at that point going forward, and its balances and totals must be what
// a full pass over those records gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/register.h"
#include "core/register_order.h"
#include "core/undo_history.h"
#include "portable/core/register_test_support.h"

namespace {
// A row with an empty dateKey is a blank row of the grid and is left out, so adding one never
// makes two snapshots differ. The copies keep the list's order, so a record put back in the wrong
// place shows up as a difference.
std::vector<TransRecord> Records(const Register& reg) {
    std::vector<TransRecord> out;
    for (TransNode* n = reg.head; n; n = n->next)
        if (n->record.dateKey[0]) out.push_back(n->record);
    return out;
}

// Compares whole records byte by byte, so bytes behind a string's terminator count too. An undo
// must put back the very record, not one that merely reads the same. The empty test keeps memcmp
// away from data() of an empty vector, which may be null.
bool SameRecords(const std::vector<TransRecord>& a, const std::vector<TransRecord>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

std::string Describe(const std::vector<TransRecord>& records) {
    std::string out;
    for (const TransRecord& r : records)
        out += std::string(IsReconciled(r) ? "R " : "") + r.dateKey + " " + r.description + "; ";
    return out;
}

// Bits rather than ==, so that a total off in its last place fails, and so does -0.0 against 0.0.
// The incremental update has to add up to exactly what a full pass gives.
bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The ledger's balances as its own update leaves them, against a fresh
// register over the same records with one full pass.
std::string BalancesAgainstFullPass(Register& reg) {
    // The update runs before anything is read from the ledger, since the balances compared below
    // are the ones it leaves behind.
    BalanceStatus status = reg.UpdateBalances();
    Register fresh;
    // Blank rows are copied too. Both lists then have the same length, which is what lets the last
    // loop advance expected without testing it for null.
    for (TransNode* n = reg.head; n; n = n->next) fresh.AppendBlank()->record = n->record;
    // The view has to be set before Recalculate runs, so that both registers work out their
    // figures under the same setting.
    fresh.currentView = reg.currentView;
    if (fresh.Recalculate() != status) return "status differs";
    if (!SameBits(reg.openingBalance, fresh.openingBalance)) return "opening balance differs";
    if (!SameBits(reg.endingBalance, fresh.endingBalance)) return "ending balance differs";
    if (reg.visibleCount != fresh.visibleCount) return "visible count differs";
    TransNode* expected = fresh.head;
    for (TransNode* n = reg.head; n; n = n->next, expected = expected->next)
        if (!SameBits(n->balance, expected->balance)) return std::string("balance of ") + n->record.description;
    // An empty string means agreement. Callers compare with "" so that a failure prints which
    // figure differs.
    return "";
}

// Counts dated rows from 0. The && lets index go down only at a dated row, so with rows dated,
// blank, dated, index 1 gives the third node. Past the end it gives null, which the changes below
// do not test for: a sequence must name a position that exists when its change runs.
TransNode* DatedNode(Register& reg, int index) {
    for (TransNode* n = reg.head; n; n = n->next)
        if (n->record.dateKey[0] && index-- == 0) return n;
    return nullptr;
}

// The changes the program makes, each followed by its save.
using Change = std::function<void(Register&, UndoHistory&)>;

// The lambda keeps the pointer, not the text, so description must outlive the change; the tests
// pass literals. strncpy fills the rest of the field with zeros, so no tail of a longer old
// description stays behind for the byte comparison to see.
Change Edit(int index, const char* description) {
    return [=](Register& reg, UndoHistory&) {
        TransNode* n = DatedNode(reg, index);
        std::strncpy(n->record.description, description, sizeof n->record.description - 1);
    };
}
Change Pay(int index, double payment) {
    return [=](Register& reg, UndoHistory&) {
        TransNode* n = DatedNode(reg, index);
        n->record.payment = payment;
        n->record.deposit = 0.0;
    };
}
// Builds a new record through FillRecord instead of writing the date into the old one, so that the
// fields derived from the date follow it. The node keeps its place in the list here; Save moves it
// to where the new date sorts.
Change Redate(int index, const char* date) {
    return [=](Register& reg, UndoHistory&) {
        TransNode* n = DatedNode(reg, index);
        TransRecord r;
        // strnlen stops at the size of the field, so text that fills it without a terminator is
        // not read past its end.
        const std::string number(n->record.number, strnlen(n->record.number, sizeof n->record.number));
        const std::string description(n->record.description,
                                      strnlen(n->record.description, sizeof n->record.description));
        FillRecord(r, date, number.c_str(), description.c_str(), n->record.payment, n->record.deposit,
                   IsReconciled(n->record));
        n->record = r;
    };
}
// A toggle: the same change sets the mark on an open record and takes it off a reconciled one,
// which gives the two labels "R Mark" and "R Mark Removal".
Change Mark(int index) {
    return [=](Register& reg, UndoHistory&) {
        TransNode* n = DatedNode(reg, index);
        n->record.reconciled[0] = IsReconciled(n->record) ? '\0' : 'R';
    };
}
// The record goes in at the end whatever its date; Save puts it in order.
Change Add(const char* date, const char* description, double payment) {
    return [=](Register& reg, UndoHistory&) { Append(reg, date, "", description, payment); };
}
Change Delete(int index) {
    return [=](Register& reg, UndoHistory&) { reg.Unlink(DatedNode(reg, index)); };
}
// A blank row, as the grid appends one: no change of the account.
Change BlankRow() {
    return [](Register& reg, UndoHistory&) { reg.AppendBlank(); };
}
// New Transaction's blank row between dated ones: positions count around it.
Change MiddleBlankRow() {
    return [](Register& reg, UndoHistory&) { reg.InsertBlankBefore(DatedNode(reg, 2)); };
}
// Without the name the step would be labelled after one of its records. It must be given before
// NoteSaved, which makes the step. The records share text and amount, so two with the same date,
// as in the sequence below, are told apart by position alone.
Change Import(std::vector<const char*> dates) {
    return [=](Register& reg, UndoHistory& history) {
        for (const char* date : dates) Append(reg, date, "", "IMPORTED", 3.25);
        history.NameNextChange("Import");
    };
}
Change Restore(int count) {
    return [=](Register& reg, UndoHistory& history) {
        while (reg.head) reg.Unlink(reg.head);
        for (int i = 0; i < count; ++i) Append(reg, "02/01/24", "", "FROM BACKUP", 1.0 + i, 0.0, i == 0);
        history.NameNextChange("Restore from Backup");
    };
}

// labels runs parallel to changes and needs an entry for each of them, since the test reads
// labels[i] for change i.
struct Sequence {
    const char* name;
    std::vector<Change> changes;
    std::vector<std::string> labels;  // of each step, "" where the change is no step
};

// The ordering comes first, because a change may leave a record out of date order or at the end of
// the list. The sequence test calls this before NoteSaved, so a step is taken from the ordered
// register.
void Save(Register& reg) {
    PutDatedRecordsInOrder(reg);
    reg.NoteChangedRecords();
}

std::string DateOf(const TransRecord& r) { return g_Date.KeyToDisplay(r.dateKey); }

// The six records are positions 0 to 5 in the sequences, and the first two are reconciled, which
// decides whether a Mark sets or removes. Recalculate comes last, so the history starts on a
// register whose balances are complete.
void Open(Register& reg) {
    reg.ClearRegister();
    reg.currentView = false;
    Append(reg, "01/01/24", "", "OPENING BALANCE", 0.0, 500.0, true);
    Append(reg, "01/02/24", "101", "Rent", 400.0, 0.0, true);
    Append(reg, "01/05/24", "102", "Power & Light", 60.0);
    Append(reg, "01/09/24", "", "Pay", 0.0, 900.0);
    Append(reg, "01/12/24", "103", "Groceries", 45.5);
    Append(reg, "01/20/24", "", "Fuel", 30.0);
    reg.Recalculate();
}
}  // namespace

TEST(UndoHistory, EverySequenceUndoesAndRedoesToTheRecordsAndTotalsOfEachStep) {
    g_Date.SetFormat(0);
    // Positions count in the register as the changes before have left it. In the second sequence
    // Rent moves from 1 to the end, so position 4 is then Fuel; Fuel moves to the front, so
    // position 3 is Pay. StepLabel doubles the ampersand of "Power & Light".
    const std::vector<Sequence> sequences = {
        {"edits in place",
         {Edit(2, "Water"), Pay(4, 12.0), Edit(0, "START")},
         {"Edit 01/05/24 Water", "Edit 01/12/24 Groceries", "Edit 01/01/24 START"}},
        {"re-dated later and earlier",
         {Redate(1, "01/25/24"), Redate(4, "12/30/23"), Redate(3, "01/12/24")},
         {"Edit 01/25/24 Rent", "Edit 12/30/23 Fuel", "Edit 01/12/24 Pay"}},
        {"new, delete, mark",
         {Add("01/07/24", "Cash", 20.0), Delete(0), Mark(3), Mark(1), Mark(0)},
         {"New 01/07/24 Cash", "Delete 01/01/24 OPENING BALANCE", "R Mark 01/09/24 Pay",
          "R Mark 01/05/24 Power && Light", "R Mark Removal 01/02/24 Rent"}},
        {"delete every record but one, then add at the end",
         {Delete(5), Delete(4), Delete(3), Delete(2), Delete(1), Add("03/01/24", "Later", 1.0)},
         {"Delete 01/20/24 Fuel", "Delete 01/12/24 Groceries", "Delete 01/09/24 Pay",
          "Delete 01/05/24 Power && Light", "Delete 01/02/24 Rent", "New 03/01/24 Later"}},
        {"an import between edits",
         {Edit(5, "Gas"), Import({"01/03/24", "01/21/24", "01/21/24", "12/01/23"}), Delete(2)},
         {"Edit 01/20/24 Gas", "Import", "Delete 01/02/24 Rent"}},
        {"changes around a blank row in the middle",
         {MiddleBlankRow(), Delete(2), Redate(0, "01/10/24"), Add("01/04/24", "Between", 1.0)},
         {"", "Delete 01/05/24 Power && Light", "Edit 01/10/24 OPENING BALANCE", "New 01/04/24 Between"}},
        {"a restore and a blank row that is no step",
         {Restore(3), BlankRow(), Add("02/02/24", "After", 2.0), Restore(1)},
         {"Restore from Backup", "", "New 02/02/24 After", "Restore from Backup"}},
    };
    for (const Sequence& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        Register reg;
        UndoHistory history;
        Open(reg);
        history.Start(reg);
        // states[k] holds the records after k steps, with the opened account at 0. A change that
        // is no step adds no state, so the indexes stay in line with the history.
        std::vector<std::vector<TransRecord>> states = {Records(reg)};
        std::vector<std::string> labels;
        for (size_t i = 0; i < sequence.changes.size(); ++i) {
            sequence.changes[i](reg, history);
            Save(reg);
            // The return value says whether the save became a step. A blank row alone must give
            // false, though the list has one node more.
            bool step = history.NoteSaved(reg);
            EXPECT_EQ(step, !sequence.labels[i].empty()) << "change " << i;
            if (!step) continue;
            states.push_back(Records(reg));
            const UndoStep* next = history.NextUndo();
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(StepLabel(*next, DateOf(next->subject)), sequence.labels[i]);
        }
        ASSERT_EQ(history.Steps(), states.size() - 1);
        // Undoing from state k must give state k - 1. The loop ends at k = 1, after the undo to
        // state 0, and so never takes the unsigned k below zero.
        for (size_t k = states.size() - 1; k > 0; --k) {
            ASSERT_TRUE(history.Undo(reg)) << "undo to state " << k - 1;
            EXPECT_TRUE(SameRecords(Records(reg), states[k - 1]))
                << "after undo to " << k - 1 << ": " << Describe(Records(reg)) << "\nexpected "
                << Describe(states[k - 1]);
            // The check also brings the ledger's own balances up to date, so the next undo starts
            // from updated figures, as it would in use.
            EXPECT_EQ(BalancesAgainstFullPass(reg), "") << "after undo to " << k - 1;
            // If the records an undo put back counted as a change, this save would become a step
            // of its own and the redo would be lost.
            EXPECT_FALSE(history.NoteSaved(reg)) << "the save of an undo is no new step";
        }
        EXPECT_FALSE(history.Undo(reg)) << "nothing left to undo";
        // The redo starts from the opened account, where the undo loop ended, and goes through the
        // same states upwards.
        for (size_t k = 1; k < states.size(); ++k) {
            ASSERT_TRUE(history.Redo(reg)) << "redo to state " << k;
            EXPECT_TRUE(SameRecords(Records(reg), states[k]))
                << "after redo to " << k << ": " << Describe(Records(reg));
            EXPECT_EQ(BalancesAgainstFullPass(reg), "") << "after redo to " << k;
            EXPECT_FALSE(history.NoteSaved(reg));
        }
        EXPECT_FALSE(history.Redo(reg)) << "nothing left to redo";
    }
}

TEST(UndoHistory, ANewChangeAfterAnUndoEndsTheRedoAndAnUnsavedChangeStopsBoth) {
    Register reg;
    UndoHistory history;
    Open(reg);
    history.Start(reg);
    // These edits touch descriptions only, so the order holds and NoteSaved can follow without
    // Save.
    Edit(1, "First")(reg, history);
    history.NoteSaved(reg);
    Edit(2, "Second")(reg, history);
    history.NoteSaved(reg);
    ASSERT_TRUE(history.Undo(reg));
    ASSERT_NE(history.NextRedo(), nullptr);
    Edit(3, "Third")(reg, history);
    history.NoteSaved(reg);
    EXPECT_EQ(history.NextRedo(), nullptr);
    // First and Third: Second was undone, and the new change dropped it from the redo.
    EXPECT_EQ(history.Steps(), 2u);

    // Typed but not saved: splicing would put the step's records in the wrong place.
    Edit(4, "Unsaved")(reg, history);
    // Taken with the unsaved text in it: a refused undo must leave that text alone, not only
    // report false.
    const std::vector<TransRecord> held = Records(reg);
    EXPECT_FALSE(history.Undo(reg));
    EXPECT_TRUE(SameRecords(Records(reg), held));
    // Once noted, the typed change is a step itself and undo works again.
    history.NoteSaved(reg);
    EXPECT_TRUE(history.Undo(reg));

    history.Clear();
    EXPECT_EQ(history.NextUndo(), nullptr);
    EXPECT_FALSE(history.NoteSaved(reg)) << "a closed account keeps no history";
}

// A step holds what changed, not the register: an edit in place is one record
// out and one in, and so is one that moves a record across thousands.
TEST(UndoHistory, StepsHoldOnlyTheRecordsThatChanged) {
    std::vector<TransRecord> before(5000);
    for (size_t i = 0; i < before.size(); ++i) {
        FillRecord(before[i], "01/01/24", "", "x", 1.0);
        // Twenty records a day over days 1 to 250, so the list is in day order: record 10 is on
        // day 1 and record 4900 on day 246. The numbered description makes each record unlike the
        // others, so none can be matched with a neighbour by chance.
        before[i].dayOfYear = static_cast<uint16_t>(i / 20 + 1);
        std::snprintf(before[i].description, sizeof before[i].description, "T%zu", i);
    }
    // Counts records held, not splices: one record edited in place is one removed and one added, 2
    // in all.
    auto total = [](const std::vector<RecordSplice>& splices) {
        size_t n = 0;
        for (const RecordSplice& s : splices) n += s.removed.size() + s.added.size();
        return n;
    };
    std::vector<TransRecord> edited = before;
    edited[2500].payment = 7.0;
    EXPECT_EQ(total(SplicesBetween(before, edited)), 2u);

    std::vector<TransRecord> movedLater = before;
    TransRecord moved = movedLater[10];
    moved.dayOfYear = 240;
    movedLater.erase(movedLater.begin() + 10);
    // Day 240 fills positions 4780 to 4799, or 4779 to 4798 once record 10 is out, so 4790 lies
    // among records of its new day and the list stays ordered.
    movedLater.insert(movedLater.begin() + 4790, moved);
    std::vector<RecordSplice> later = SplicesBetween(before, movedLater);
    EXPECT_EQ(total(later), 2u);

    std::vector<TransRecord> movedEarlier = before;
    moved = movedEarlier[4900];
    moved.dayOfYear = 1;
    movedEarlier.erase(movedEarlier.begin() + 4900);
    movedEarlier.insert(movedEarlier.begin(), moved);
    EXPECT_EQ(total(SplicesBetween(before, movedEarlier)), 2u);

    EXPECT_TRUE(SplicesBetween(before, before).empty());
    // Nothing is removed and all 5000 are added.
    EXPECT_EQ(total(SplicesBetween({}, before)), before.size()) << "a restore over nothing holds the copy";
}
