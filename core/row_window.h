#pragma once
// The grid's window over the ledger: how many rows it shows, which visible
// record is at its top and the node shown in each row.  The grid owns it and
// asks the ledger for the nodes; the ledger knows nothing of it.  Portable so
// that the fills and scrolls can be tested without a window.
#include <vector>

#include "core/register.h"

// The rows the grid shows unless it is given another count.
constexpr int DefaultRowCount = 19;

class RowWindow {
public:
    explicit RowWindow(Register& ledger, int rows = DefaultRowCount);

    int Count() const { return static_cast<int>(rowNodes.size()); }
    int LastRow() const { return Count() - 1; }
    Register& Ledger() const { return ledger_; }

    // The visible index of the top row and its node (null only when the list is empty).
    int topIndex = 0;
    TransNode* topNode = nullptr;
    // The node in each row; null for a row past the last record.
    std::vector<TransNode*> rowNodes;
    int lastFilledRow = -1;

    void SetTop(int index);
    // Gives the window another row count (at least 2).  The record in
    // focusedRow (-1: none) stays on screen: when the rows shrink past it the
    // top moves down.  Returns the row that record is in now.  The caller
    // refills the rows.
    int Resize(int rows, int focusedRow);
    // The top index that shows the last transaction with one free row under it.
    void ScrollToEnd();
    // Puts the nodes to show in rowNodes, after repositioning the record in
    // focusedRow (-1: none).  When start is topNode, the rows are filled from
    // topNode as it stands after that move.  Balances are brought up to date
    // as the ledger's UpdateBalances does.  True when nothing was visible and
    // a blank record was put in row 0 (the grid then focuses its date).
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
    // Puts the record in row where it sorts; the top follows.  False when it stayed.
    bool Reposition(int row);

    // Unlinks node from the ledger; no row and not the top keep pointing at it.
    void Unlink(TransNode* node);
    // After the ledger was cleared: no rows, the top at 0.
    void Clear();
    // After node was appended to the ledger: the first node of a list is its top.
    void Appended(TransNode* node);

private:
    bool Fill(TransNode* start, bool balancesKnown, int focusedRow);
    int RowBalancesFrom(TransNode* start);

    Register& ledger_;
};
