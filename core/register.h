#pragma once
// The open account in memory: transactions in date order with running
// balances, the two totals, the views and the change state.  It never calls
// up: the grid keeps its own window of rows (core/row_window.h) and asks it
// for the nodes to show.
#include <vector>

#include "core/trans_record.h"

struct TransNode {
    TransRecord record;
    double balance;
    TransNode* next;
    TransNode* prev;
};

enum BalanceStatus {
    BalanceOk = 0,
    BalanceOpeningTooLarge = 1,  // reconciled total out of the display range
    BalanceEndingTooLarge = 2,   // a running balance of the view out of range
};

bool SortsBefore(const TransRecord& a, const TransRecord& b);

class Register {
public:
    TransNode* head = nullptr;
    TransNode* tail = nullptr;
    bool currentView = true;
    double openingBalance = 0.0;
    double endingBalance = 0.0;
    int visibleCount = 0;
    bool accountOpen = false;
    TransNode* saveCursor = nullptr;
    // Records read from the file that the grid cannot show (a date it cannot
    // display, no date but a text or an amount, an amount no entry can hold):
    // outside the list, in no balance, view, search or export, and saved
    // first, byte for byte as read.
    std::vector<TransRecord> setAside;

    Register();
    ~Register();
    Register(const Register&) = delete;
    Register& operator=(const Register&) = delete;

    // Changes not in the file yet.  Marked by the commit and command paths,
    // cleared by a successful save or a deliberate discard.
    bool Modified() const { return modified_; }
    void MarkModified();
    void MarkSaved();
    void DiscardChanges();

    TransNode* AppendBlank();
    // AppendBlank for the grid's new last row, which stays blank until a
    // commit notes its edit: the balances before it stand.
    TransNode* AppendNewRow();
    // Appends count records at once (the loader's path): one pass, nodes taken
    // in a row from the node memory.
    void AppendRecords(const TransRecord* records, size_t count);
    TransNode* InsertBlankBefore(TransNode* node);
    // Also moves saveCursor (to prev) off it; the grid's rows drop it
    // themselves (RowWindow::Unlink).
    void Unlink(TransNode* node);
    // Also resets the counts and totals of the emptied list.
    void ClearRegister();
    // Moves node's record (with its balance) to where it sorts, swapping
    // records along the list: the nodes stay, so which node is the index-th
    // visible one may change.  False when it stayed.
    bool Reposition(TransNode* node);
    // The full pass over every transaction.
    BalanceStatus Recalculate();
    // The register's own edits (commits, moves, the new last row) leave a note
    // of where balances may be stale; this brings them up to date from there
    // only, or does the full pass when the notes do not say enough.  It gives
    // what Recalculate would give.
    BalanceStatus UpdateBalances();
    // A record's fields were changed in place from before: notes what the
    // balances need (nothing when no amount and no mark changed).
    void NoteEdit(TransNode* node, const TransRecord& before);
    // Records were changed behind the register's back: the next update is a
    // full pass.  Code that writes a record's amounts or mark directly must
    // call this (or Recalculate) before the next fill or top.
    void NoteChangedRecords();
    // The index-th visible node of the view, or the tail when there are
    // fewer (null for an empty list).
    TransNode* VisibleNodeAt(int index);
    // The visible nodes from start on (start itself when visible), at most
    // n of them, into out: how many there were.
    int VisibleFrom(TransNode* start, TransNode** out, int n) const;
    TransNode* NextForSave();
    size_t Count() const { return count_; }

private:
    BalanceStatus RecalculateFrom(TransNode* from);
    void NoteStaleFrom(TransNode* node);
    void NoteMoved(TransNode* firstChanged, TransNode* movedTo);
    void NoteStructureChanged();
    TransNode* WalkToVisible(int index);

    // What the balances, totals and counts stand for: right as of the last
    // pass, except from staleFrom_ on (the records before it unchanged, the
    // reconciled ones in the same order with the same amounts) and for
    // pendingVisible_ rows appended since.  fullPassNeeded_ when unknown.
    bool fullPassNeeded_ = true;
    bool balancesView_ = true;
    BalanceStatus lastStatus_ = BalanceOk;
    TransNode* staleFrom_ = nullptr;
    int pendingVisible_ = 0;
    // The node at a visible index, kept from the last look-up so that scrolling
    // steps from there rather than from the head.
    TransNode* knownTopNode_ = nullptr;
    int knownTopIndex_ = 0;
    bool knownTopView_ = true;
    bool modified_;
    size_t count_ = 0;
    struct Pool;
    Pool* pool_;
};
