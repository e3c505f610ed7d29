/*
 * Keeps the grid's rows as pointers to ledger nodes and refills them as records move, scroll or go
 * away. A fill puts the focused record where it sorts, brings the balances up to date and then
 * collects the visible nodes, in that order, because a move can change both the balances and which
 * nodes come next.
 */
#include "core/row_window.h"

#include <algorithm>

RowWindow::RowWindow(Register& ledger, int rows) : rowNodes(std::max(rows, 2), nullptr), ledger_(ledger) {}

void RowWindow::SetTop(int index) { topNode = ledger_.VisibleNodeAt(index); }

int RowWindow::Resize(int rows, int focusedRow) {
    rows = std::max(rows, 2);
    if (focusedRow >= rows) {
        // Going from 19 rows to 10 with the focus in row 15 shifts the top by 6, and the record
        // ends up in row 9.
        const int shift = focusedRow - (rows - 1);
        topIndex += shift;
        SetTop(topIndex);
        focusedRow -= shift;
    }
    rowNodes.assign(rows, nullptr);
    lastFilledRow = -1;
    return focusedRow;
}

void RowWindow::ScrollToEnd() {
    int visible = ledger_.visibleCount;
    // With 19 rows and 30 visible records the top is 12: rows 0 to 17 show records 12 to 29 and
    // row 18 is free.
    topIndex = visible > LastRow() - 1 ? visible - LastRow() : 0;
}

bool RowWindow::Reposition(int row) {
    if (row < 0 || row >= Count()) return false;
    if (!ledger_.Reposition(rowNodes[row])) return false;
    // Records change places between nodes, so the node at the same index has to be looked up
    // again.
    SetTop(topIndex);
    return true;
}

bool RowWindow::FillRows(TransNode* start, int focusedRow) { return Fill(start, false, focusedRow); }

bool RowWindow::FillRowsWithBalancesKnown(TransNode* start, int focusedRow) {
    return Fill(start, true, focusedRow);
}

bool RowWindow::Fill(TransNode* start, bool balancesKnown, int focusedRow) {
    // The edited record may move and with it which node is the top one.
    bool fromTop = start == topNode;
    bool moved = Reposition(focusedRow);
    if (fromTop) start = topNode;

    std::fill(rowNodes.begin(), rowNodes.end(), nullptr);
    if (!balancesKnown || moved) ledger_.UpdateBalances();

    lastFilledRow = ledger_.VisibleFrom(start, rowNodes.data(), Count()) - 1;
    if (lastFilledRow >= 0) return false;
    TransNode* blank = ledger_.AppendNewRow();
    // The blank row was added after the first update, so it needs one of its own.
    ledger_.UpdateBalances();
    rowNodes[0] = blank;
    lastFilledRow = 0;
    topNode = blank;
    return true;
}

int RowWindow::RefreshBalances(TransNode* start) {
    ledger_.Recalculate();
    return RowBalancesFrom(start);
}

int RowWindow::UpdateRowBalances(TransNode* start) {
    ledger_.UpdateBalances();
    return RowBalancesFrom(start);
}

int RowWindow::RowBalancesFrom(TransNode* start) { return ledger_.VisibleFrom(start, rowNodes.data(), Count()); }

void RowWindow::Unlink(TransNode* node) {
    if (!node) return;
    // The new top is taken while node's links still stand; it becomes null when node was the only
    // one.
    if (topNode == node) topNode = node->next ? node->next : node->prev;
    std::replace(rowNodes.begin(), rowNodes.end(), node, static_cast<TransNode*>(nullptr));
    ledger_.Unlink(node);
}

void RowWindow::Clear() {
    std::fill(rowNodes.begin(), rowNodes.end(), nullptr);
    topNode = nullptr;
    topIndex = 0;
    lastFilledRow = -1;
}

void RowWindow::Appended(TransNode* node) {
    if (node && !node->prev) topNode = node;
}
