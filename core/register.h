#pragma once
// The open account in memory: transactions in date order with running
// balances, the two totals, the views, the change state and the window of
// 19 grid rows.  It never calls up: the grid asks it for rows and shows them.
#include <vector>

#include "core/trans_record.h"

constexpr int RowCount = 19;
constexpr int LastRow = 18;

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
    int topIndex = 0;
    TransNode* topNode = nullptr;
    TransNode* rowNodes[RowCount] = {};
    int lastFilledRow = -1;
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
    // Also drops the node from rowNodes, and moves topNode (to a neighbour) and
    // saveCursor (to prev) off it, so nothing points at freed memory.
    void Unlink(TransNode* node);
    // Also resets the row table, top, counts and totals of the emptied list.
    void ClearRegister();
    void Reposition(int row);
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
    // call this (or Recalculate) before the next fill or SetTop.
    void NoteChangedRecords();
    void SetTop(int index);
    // Puts the nodes to show in rowNodes, after repositioning the record in
    // focusedRow (-1: none).  When start is topNode, the rows are filled from
    // topNode as it stands after that move.  Balances are brought up to date
    // as UpdateBalances does.  True when nothing was visible and a blank
    // record was put in row 0 (the grid then focuses its date).  The grid
    // shows the rows; the register never calls it.
    bool FillRows(TransNode* start, int focusedRow);
    // FillRows for a caller that has just recalculated, with nothing changed
    // since: the pass over every transaction is skipped unless the focused
    // record moves.
    bool FillRowsWithBalancesKnown(TransNode* start, int focusedRow);
    // A full pass, then the visible nodes from start in rowNodes: the number
    // of rows reached (the rows after them keep their nodes).
    int RefreshBalances(TransNode* start);
    // RefreshBalances after UpdateBalances rather than a full pass.
    int UpdateRowBalances(TransNode* start);
    TransNode* NextForSave();
    void ScrollToEnd();
    size_t Count() const { return count_; }

private:
    bool RepositionMoved(int row);
    bool Fill(TransNode* start, bool balancesKnown, int focusedRow);
    int RowBalancesFrom(TransNode* start);
    BalanceStatus RecalculateFrom(TransNode* from);
    void NoteStaleFrom(TransNode* node);
    void NoteMoved(TransNode* firstChanged, TransNode* movedTo);
    void NoteStructureChanged();
    TransNode* VisibleNodeAt(int index);

    // What the balances, totals and counts stand for: right as of the last
    // pass, except from staleFrom_ on (the records before it unchanged, the
    // reconciled ones in the same order with the same amounts) and for
    // pendingVisible_ rows appended since.  fullPassNeeded_ when unknown.
    bool fullPassNeeded_ = true;
    bool balancesView_ = true;
    BalanceStatus lastStatus_ = BalanceOk;
    TransNode* staleFrom_ = nullptr;
    int pendingVisible_ = 0;
    // The node at a visible index, kept from the last SetTop so that scrolling
    // steps from there rather than from the head.
    TransNode* knownTopNode_ = nullptr;
    int knownTopIndex_ = 0;
    bool knownTopView_ = true;
    bool modified_;
    size_t count_ = 0;
    struct Pool;
    Pool* pool_;
};
