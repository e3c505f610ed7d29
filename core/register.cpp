#include "core/register.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <vector>

#include "core/money.h"

Register g_Register;

// Nodes come from chunks allocated back to back, so walking the list in order
// walks memory in order; freed nodes are kept on a free list for reuse.
struct Register::Pool {
    static constexpr size_t FirstChunk = 256;
    static constexpr size_t LargestChunk = 65536;

    struct FreeChunk {
        void operator()(TransNode* chunk) const { std::free(chunk); }
    };
    std::vector<std::unique_ptr<TransNode, FreeChunk>> chunks;
    size_t chunkSize = 0;
    size_t usedInLast = 0;
    TransNode* freeList = nullptr;

    TransNode* Allocate() {
        TransNode* node;
        if (freeList) {
            node = freeList;
            freeList = node->next;
            std::memset(&node->record, 0, sizeof node->record);
            node->balance = 0.0;
            node->next = nullptr;
            node->prev = nullptr;
            return node;
        }
        if (chunks.empty() || usedInLast == chunkSize) {
            size_t size = chunks.empty() ? FirstChunk : std::min(chunkSize * 2, LargestChunk);
            // calloc: fresh nodes are already all zero bytes (a blank record,
            // balance 0.0, null links), and large blocks come zeroed from the system.
            void* block = std::calloc(size, sizeof(TransNode));
            if (!block) throw std::bad_alloc();
            chunks.emplace_back(static_cast<TransNode*>(block));
            chunkSize = size;
            usedInLast = 0;
        }
        return chunks.back().get() + usedInLast++;
    }

    void Free(TransNode* node) {
        node->prev = nullptr;
        node->next = freeList;
        freeList = node;
    }

    void ReleaseAll() {
        chunks.clear();
        chunkSize = 0;
        usedInLast = 0;
        freeList = nullptr;
    }
};

namespace {
bool OutOfDisplayRange(double value) { return value > DisplayLimit || value < -DisplayLimit; }
}  // namespace

bool SortsBefore(const TransRecord& a, const TransRecord& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.dayOfYear != b.dayOfYear) return a.dayOfYear < b.dayOfYear;
    return a.numberValue != 0 && (b.numberValue == 0 || a.numberValue < b.numberValue);
}

Register::Register() : view_(nullptr), pool_(new Pool) {}

Register::~Register() {
    ClearRegister();
    delete pool_;
}

void Register::SetRowView(IRowView* view) { view_ = view; }

int Register::FocusedRow() const { return view_ ? view_->FocusedRow() : -1; }

TransNode* Register::AppendBlank() {
    TransNode* node = pool_->Allocate();
    node->prev = tail;
    if (tail) {
        tail->next = node;
    } else {
        head = node;
        topNode = node;
        saveCursor = nullptr;
    }
    tail = node;
    ++count_;
    return node;
}

TransNode* Register::InsertBlankBefore(TransNode* node) {
    if (!node) return AppendBlank();
    TransNode* blank = pool_->Allocate();
    blank->next = node;
    blank->prev = node->prev;
    if (node->prev) {
        node->prev->next = blank;
    } else {
        head = blank;
    }
    node->prev = blank;
    ++count_;
    return blank;
}

void Register::Unlink(TransNode* node) {
    if (!node) return;
    if (node->prev) node->prev->next = node->next; else head = node->next;
    if (node->next) node->next->prev = node->prev; else tail = node->prev;
    // Nothing may keep pointing at the freed node; callers set these again as they need.
    if (topNode == node) topNode = node->next ? node->next : node->prev;
    if (saveCursor == node) saveCursor = node->prev;
    for (TransNode*& rowNode : rowNodes)
        if (rowNode == node) rowNode = nullptr;
    pool_->Free(node);
    --count_;
}

void Register::ClearRegister() {
    head = tail = nullptr;
    topNode = nullptr;
    saveCursor = nullptr;
    for (TransNode*& rowNode : rowNodes) rowNode = nullptr;
    lastFilledRow = -1;
    topIndex = 0;
    visibleCount = 0;
    openingBalance = endingBalance = 0.0;
    count_ = 0;
    pool_->ReleaseAll();
}

void Register::Reposition(int row) { RepositionMoved(row); }

bool Register::RepositionMoved(int row) {
    if (row < 0 || row >= RowCount) return false;
    TransNode* node = rowNodes[row];
    if (!node || node->record.dateKey[0] == '\0') return false;

    bool moved = false;
    while (node->prev && SortsBefore(node->record, node->prev->record)) {
        std::swap(node->record, node->prev->record);
        node = node->prev;
        moved = true;
    }
    if (moved) SetTop(topIndex);

    bool movedUp = moved;
    node = rowNodes[row];
    moved = false;
    while (node->next && SortsBefore(node->next->record, node->record)) {
        std::swap(node->record, node->next->record);
        node = node->next;
        moved = true;
    }
    if (moved) SetTop(topIndex);
    return movedUp || moved;
}

BalanceStatus Register::Recalculate() {
    int status = BalanceOk;
    int visible = 0;

    if (currentView) {
        // The outstanding rows run on from the total of all reconciled ones.
        // Usually every reconciled row comes before the first outstanding one,
        // so one walk does both; a reconciled row further down means the
        // outstanding rows are walked again from the first of them.
        double reconciled = 0.0;
        double running = 0.0;
        TransNode* firstOutstanding = nullptr;
        bool again = false, opening = false, ending = false;
        for (TransNode* n = head; n; n = n->next) {
            double change = n->record.deposit - n->record.payment;
            if (IsReconciled(n->record)) {
                reconciled = SnapToZero(change + reconciled);
                n->balance = reconciled;
                if (OutOfDisplayRange(reconciled)) opening = true;
                if (firstOutstanding) again = true;
                continue;
            }
            ++visible;
            if (!firstOutstanding) {
                firstOutstanding = n;
                running = reconciled;
            }
            if (again) continue;
            running = SnapToZero(change + running);
            n->balance = running;
            if (OutOfDisplayRange(running)) ending = true;
        }
        openingBalance = reconciled;
        if (again) {
            running = reconciled;
            ending = false;
            for (TransNode* n = firstOutstanding; n; n = n->next) {
                if (IsReconciled(n->record)) continue;
                running = SnapToZero(n->record.deposit - n->record.payment + running);
                n->balance = running;
                if (OutOfDisplayRange(running)) ending = true;
            }
        }
        endingBalance = firstOutstanding ? running : reconciled;
        if (opening) status = BalanceOpeningTooLarge;
        if (ending) status = BalanceEndingTooLarge;
    } else {
        // The reconciled total and the running balance of every row in one walk;
        // the reconciled rows show the running balance here.
        double reconciled = 0.0;
        double running = 0.0;
        bool opening = false, ending = false;
        for (TransNode* n = head; n; n = n->next) {
            double change = n->record.deposit - n->record.payment;
            if (IsReconciled(n->record)) {
                reconciled = SnapToZero(change + reconciled);
                if (OutOfDisplayRange(reconciled)) opening = true;
            }
            running = SnapToZero(change + running);
            n->balance = running;
            if (OutOfDisplayRange(running)) ending = true;
            ++visible;
        }
        openingBalance = reconciled;
        endingBalance = running;
        if (opening) status = BalanceOpeningTooLarge;
        if (ending) status = BalanceEndingTooLarge;
    }
    visibleCount = visible;
    return static_cast<BalanceStatus>(status);
}

void Register::SetTop(int index) {
    TransNode* node = head;
    if (!node) {
        topNode = nullptr;
        return;
    }
    if (!currentView) {
        for (int i = 0; i < index && node->next; ++i) node = node->next;
    } else {
        while (IsReconciled(node->record) && node->next) node = node->next;
        for (int i = 0; i < index && node->next; ++i) {
            node = node->next;
            while (IsReconciled(node->record) && node->next) node = node->next;
        }
    }
    topNode = node;
}

void Register::FillRows(TransNode* start) { Fill(start, false); }

void Register::FillRowsWithBalancesKnown(TransNode* start) { Fill(start, true); }

void Register::Fill(TransNode* start, bool balancesKnown) {
    // The edited record may move and with it which node is the top one.
    bool fromTop = start == topNode;
    bool moved = RepositionMoved(FocusedRow());
    if (fromTop) start = topNode;

    lastFilledRow = -1;
    for (TransNode*& rowNode : rowNodes) rowNode = nullptr;
    if (!balancesKnown || moved) Recalculate();

    TransNode* cur = start;
    for (int row = 0; row < RowCount; ++row) {
        if (currentView)
            while (cur && IsReconciled(cur->record)) cur = cur->next;
        if (cur) {
            rowNodes[row] = cur;
            if (view_) {
                view_->LoadRow(row, cur->record);
                view_->ShowRowBalance(row, cur->balance);
            }
            ++lastFilledRow;
            cur = cur->next;
        } else if (row > 0) {
            if (view_) view_->ClearRow(row);
            rowNodes[row] = nullptr;
        } else {
            TransNode* blank = AppendBlank();
            Recalculate();
            rowNodes[0] = blank;
            if (view_) {
                view_->LoadRow(0, blank->record);
                view_->ShowRowBalance(0, blank->balance);
            }
            lastFilledRow = 0;
            topNode = blank;
            if (view_) view_->FocusDateFieldForBlankView();
        }
    }
    if (view_) view_->ShowTotals(openingBalance, endingBalance);
}

void Register::RefreshTotals() {
    Recalculate();
    if (view_) view_->ShowTotals(openingBalance, endingBalance);
}

void Register::RefreshBalances(TransNode* start) {
    Recalculate();
    TransNode* cur = start;
    for (int row = 0; row < RowCount; ++row) {
        if (currentView)
            while (cur && IsReconciled(cur->record)) cur = cur->next;
        if (!cur) break;
        rowNodes[row] = cur;
        if (view_) view_->ShowRowBalance(row, cur->balance);
        cur = cur->next;
    }
    if (view_) view_->ShowTotals(openingBalance, endingBalance);
}

TransNode* Register::NextForSave() {
    saveCursor = saveCursor ? saveCursor->next : head;
    return saveCursor;
}

void Register::ScrollToEnd() { topIndex = visibleCount > 17 ? visibleCount - 18 : 0; }
