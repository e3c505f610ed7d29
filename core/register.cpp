#include "core/register.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <memory>
#include <vector>

#include "core/money.h"

// Nodes come from chunks allocated back to back, so walking the list in order
// walks memory in order; freed nodes are kept on a free list for reuse.  The
// chunks stay when the register is cleared: the next account opened takes
// its nodes from memory already touched, instead of paying a page fault for
// every few nodes.
struct Register::Pool {
    static constexpr size_t FirstChunk = 256;
    static constexpr size_t LargestChunk = 65536;

    struct Chunk {
        TransNode* nodes;
        size_t size;
        bool used;  // holds bytes of earlier nodes: not all zero any more
    };
    std::vector<Chunk> chunks;
    size_t current = 0;  // the chunk nodes are taken from
    size_t usedInCurrent = 0;
    TransNode* freeList = nullptr;

    ~Pool() {
        for (Chunk& chunk : chunks) std::free(chunk.nodes);
    }

    // A node whose bytes are to be set by the caller; zeroed says whether they already are 0.
    TransNode* Take(bool& zeroed) {
        if (freeList) {
            TransNode* node = freeList;
            freeList = node->next;
            zeroed = false;
            return node;
        }
        while (current < chunks.size() && usedInCurrent == chunks[current].size) {
            ++current;
            usedInCurrent = 0;
        }
        if (current == chunks.size()) {
            size_t size = chunks.empty() ? FirstChunk : std::min(chunks.back().size * 2, LargestChunk);
            // calloc: fresh nodes are already all zero bytes (a blank record,
            // balance 0.0, null links), and large blocks come zeroed from the system.
            void* block = std::calloc(size, sizeof(TransNode));
            if (!block) throw std::bad_alloc();
            chunks.push_back({static_cast<TransNode*>(block), size, false});
            usedInCurrent = 0;
        }
        Chunk& chunk = chunks[current];
        zeroed = !chunk.used;
        return chunk.nodes + usedInCurrent++;
    }

    TransNode* Allocate() {
        bool zeroed;
        TransNode* node = Take(zeroed);
        if (!zeroed) std::memset(static_cast<void*>(node), 0, sizeof *node);
        return node;
    }

    void Free(TransNode* node) {
        node->prev = nullptr;
        node->next = freeList;
        freeList = node;
    }

    void ReleaseAll() {
        for (size_t i = 0; i <= current && i < chunks.size(); ++i) chunks[i].used = true;
        current = 0;
        usedInCurrent = 0;
        freeList = nullptr;
    }
};

namespace {
bool OutOfDisplayRange(double value) { return value > DisplayLimit || value < -DisplayLimit; }

// A record's effect on the balance, in the cents its amounts are shown as.
double Change(const TransRecord& r) { return AmountCounted(r.deposit) - AmountCounted(r.payment); }

// The nearest dated record before node (a blank one sorts before every date).
TransNode* DatedAbove(TransNode* node) {
    TransNode* above = node->prev;
    while (above && above->record.dateKey[0] == '\0') above = above->prev;
    return above;
}
}  // namespace

bool SortsBefore(const TransRecord& a, const TransRecord& b) {
    if (a.year != b.year) return a.year < b.year;
    if (a.dayOfYear != b.dayOfYear) return a.dayOfYear < b.dayOfYear;
    return a.numberValue != 0 && (b.numberValue == 0 || a.numberValue < b.numberValue);
}

Register::Register() : modified_(false), pool_(new Pool) {}

Register::~Register() {
    ClearRegister();
    delete pool_;
}

void Register::MarkModified() { modified_ = true; }

void Register::MarkSaved() { modified_ = false; }

void Register::DiscardChanges() { modified_ = false; }

TransNode* Register::AppendNewRow() {
    bool known = tail && !fullPassNeeded_;
    TransNode* node = AppendBlank();
    // A blank row at the end moves no balance before it.
    if (known) {
        fullPassNeeded_ = false;
        if (!staleFrom_) staleFrom_ = node;
        ++pendingVisible_;
    }
    return node;
}

TransNode* Register::AppendBlank() {
    TransNode* node = pool_->Allocate();
    node->prev = tail;
    // Whoever appends may write the record in place at once.
    fullPassNeeded_ = true;
    if (tail) {
        tail->next = node;
    } else {
        head = node;
        saveCursor = nullptr;
    }
    tail = node;
    ++count_;
    return node;
}

void Register::AppendRecords(const TransRecord* records, size_t count) {
    NoteStructureChanged();
    for (size_t i = 0; i < count; ++i) {
        bool zeroed;
        TransNode* node = pool_->Take(zeroed);
        node->record = records[i];
        node->balance = 0.0;
        node->next = nullptr;
        node->prev = tail;
        if (tail) {
            tail->next = node;
        } else {
            head = node;
            saveCursor = nullptr;
        }
        tail = node;
    }
    count_ += count;
}

void Register::NoteStructureChanged() {
    fullPassNeeded_ = true;
    knownTopNode_ = nullptr;
}

TransNode* Register::InsertBlankBefore(TransNode* node) {
    if (!node) return AppendBlank();
    NoteStructureChanged();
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
    if (node == tail && node->prev && !IsReconciled(node->record) && !fullPassNeeded_ &&
        (!staleFrom_ || staleFrom_ == node)) {
        // The unfinished last row going again: only the totals change.
        staleFrom_ = node->prev;
        --pendingVisible_;
        if (knownTopNode_ == node) knownTopNode_ = nullptr;
    } else {
        NoteStructureChanged();
    }
    if (node->prev) node->prev->next = node->next;
    else head = node->next;
    if (node->next) node->next->prev = node->prev;
    else tail = node->prev;
    // The save walk may not keep pointing at the freed node.
    if (saveCursor == node) saveCursor = node->prev;
    pool_->Free(node);
    --count_;
}

void Register::ClearRegister() {
    setAside.clear();
    head = tail = nullptr;
    saveCursor = nullptr;
    visibleCount = 0;
    openingBalance = endingBalance = 0.0;
    count_ = 0;
    pool_->ReleaseAll();
    NoteStructureChanged();
    staleFrom_ = nullptr;
    pendingVisible_ = 0;
}

bool Register::Reposition(TransNode* node) {
    if (!node || node->record.dateKey[0] == '\0') return false;
    TransNode* first = node;

    // Balances travel with their records: a reconciled record's balance stays
    // right when an outstanding one moves past it.
    bool moved = false;
    while (TransNode* above = DatedAbove(node)) {
        if (!SortsBefore(node->record, above->record)) break;
        // A blank row on the way (New Transaction's) stays where it is among
        // the dated rows; it only steps down by one.
        while (node != above) {
            std::swap(node->record, node->prev->record);
            std::swap(node->balance, node->prev->balance);
            node = node->prev;
        }
        moved = true;
    }
    if (moved) NoteMoved(node, node);

    bool movedUp = moved;
    node = first;
    moved = false;
    while (node->next && SortsBefore(node->next->record, node->record)) {
        std::swap(node->record, node->next->record);
        std::swap(node->balance, node->next->balance);
        node = node->next;
        moved = true;
    }
    if (moved) NoteMoved(first, node);
    return movedUp || moved;
}

void Register::NoteMoved(TransNode* firstChanged, TransNode* movedTo) {
    // Which node is the index-th visible one may have changed.
    knownTopNode_ = nullptr;
    if (IsReconciled(movedTo->record)) fullPassNeeded_ = true;  // the reconciled ones changed order
    else NoteStaleFrom(firstChanged);
}

void Register::NoteStaleFrom(TransNode* node) {
    if (fullPassNeeded_) return;
    if (!staleFrom_ || staleFrom_ == node) staleFrom_ = node;
    else fullPassNeeded_ = true;  // two places; which comes first is not known without a walk
}

void Register::NoteChangedRecords() { NoteStructureChanged(); }

void Register::NoteEdit(TransNode* node, const TransRecord& before) {
    const TransRecord& after = node->record;
    bool markSame = IsReconciled(before) == IsReconciled(after);
    bool amountsSame = std::memcmp(&before.payment, &after.payment, sizeof before.payment) == 0 &&
                       std::memcmp(&before.deposit, &after.deposit, sizeof before.deposit) == 0;
    if (markSame && amountsSame) return;
    if (!markSame || IsReconciled(after))
        NoteStructureChanged();  // the reconciled total moves, and with it every outstanding balance
    else NoteStaleFrom(node);
}

BalanceStatus Register::UpdateBalances() {
    if (fullPassNeeded_ || balancesView_ != currentView) return Recalculate();
    if (!staleFrom_) return lastStatus_;
    return RecalculateFrom(staleFrom_);
}

// Only the records from `from` on changed, and the reconciled ones kept their
// order and amounts: the reconciled total, the opening balance and every
// balance before `from` stand, and the running balances go on from the last
// one before it.  The same sums in the same order as Recalculate.
BalanceStatus Register::RecalculateFrom(TransNode* from) {
    // An out-of-range balance before `from` would have to be found again.
    if (lastStatus_ != BalanceOk) return Recalculate();
    bool ending = false;
    double running;
    if (currentView) {
        // Outstanding rows run on from the total of all reconciled ones.
        running = openingBalance;
        for (TransNode* p = from->prev; p; p = p->prev)
            if (!IsReconciled(p->record)) {
                running = p->balance;
                break;
            }
        for (TransNode* n = from; n; n = n->next) {
            if (IsReconciled(n->record)) continue;
            running = SnapToZero(Change(n->record) + running);
            n->balance = running;
            if (OutOfDisplayRange(running)) ending = true;
        }
    } else {
        running = from->prev ? from->prev->balance : 0.0;
        for (TransNode* n = from; n; n = n->next) {
            running = SnapToZero(Change(n->record) + running);
            n->balance = running;
            if (OutOfDisplayRange(running)) ending = true;
        }
    }
    endingBalance = running;
    visibleCount += pendingVisible_;
    pendingVisible_ = 0;
    staleFrom_ = nullptr;
    lastStatus_ = ending ? BalanceEndingTooLarge : BalanceOk;
    return lastStatus_;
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
            double change = Change(n->record);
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
                running = SnapToZero(Change(n->record) + running);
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
            double change = Change(n->record);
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
    fullPassNeeded_ = false;
    balancesView_ = currentView;
    staleFrom_ = nullptr;
    pendingVisible_ = 0;
    lastStatus_ = static_cast<BalanceStatus>(status);
    // Whoever changed records before this pass may have changed which are visible.
    knownTopNode_ = nullptr;
    return lastStatus_;
}

TransNode* Register::VisibleNodeAt(int index) { return head ? WalkToVisible(index) : nullptr; }

// The index-th visible node, or the tail when there are fewer (as a walk from
// the head ends).  The walk starts from the head, the tail or the node found
// last time, whichever is nearest.
TransNode* Register::WalkToVisible(int index) {
    bool all = !currentView;
    auto shown = [all](const TransNode* n) { return all || !IsReconciled(n->record); };
    if (index < 0) index = 0;
    long visible = -1;  // unknown
    if (all) visible = static_cast<long>(count_);
    else if (!fullPassNeeded_ && balancesView_ == currentView) visible = visibleCount + pendingVisible_;
    if (visible >= 0 && index >= visible) return tail;

    TransNode* node;
    int at;
    long fromHead = index;
    long fromTail = visible >= 0 ? visible - 1 - index : -1;
    bool known = knownTopNode_ && knownTopView_ == currentView;
    long fromKnown = known ? std::labs(static_cast<long>(index) - knownTopIndex_) : -1;
    if (known && fromKnown <= fromHead && (fromTail < 0 || fromKnown <= fromTail)) {
        node = knownTopNode_;
        at = knownTopIndex_;
    } else if (fromTail >= 0 && fromTail < fromHead) {
        node = tail;
        while (!shown(node)) node = node->prev;
        at = static_cast<int>(visible - 1);
    } else {
        node = head;
        while (!shown(node) && node->next) node = node->next;
        if (!shown(node)) return node;  // nothing visible: the tail
        at = 0;
    }
    // Backward only toward a node known to exist; forward as the walk from the head goes.
    while (at > index) {
        node = node->prev;
        while (!shown(node)) node = node->prev;
        --at;
    }
    while (at < index && node->next) {
        node = node->next;
        while (!shown(node) && node->next) node = node->next;
        ++at;
    }
    if (at == index && shown(node)) {
        knownTopNode_ = node;
        knownTopIndex_ = index;
        knownTopView_ = currentView;
    }
    return node;
}

int Register::VisibleFrom(TransNode* start, TransNode** out, int n) const {
    TransNode* cur = start;
    int found = 0;
    for (; found < n; ++found) {
        if (currentView)
            while (cur && IsReconciled(cur->record)) cur = cur->next;
        if (!cur) break;
        out[found] = cur;
        cur = cur->next;
    }
    return found;
}

TransNode* Register::NextForSave() {
    saveCursor = saveCursor ? saveCursor->next : head;
    return saveCursor;
}

