/*
 * Checks and restores date order among the dated records by moving record contents between list
 * nodes, so the links and the places of undated records do not change.
 */
#include "core/register_order.h"

#include <algorithm>
#include <vector>

namespace {
bool Dated(const TransNode* node) { return node->record.dateKey[0] != '\0'; }
}  // namespace

bool DatedRecordsInOrder(const Register& reg) {
    const TransNode* previous = nullptr;
    for (const TransNode* n = reg.head; n; n = n->next) {
        if (!Dated(n)) continue;
        if (previous && SortsBefore(n->record, previous->record)) return false;
        previous = n;
    }
    return true;
}

void PutDatedRecordsInOrder(Register& reg) {
    std::vector<TransNode*> slots;
    std::vector<TransRecord> records;
    for (TransNode* n = reg.head; n; n = n->next) {
        if (!Dated(n)) continue;
        slots.push_back(n);
        records.push_back(n->record);
    }
    std::stable_sort(records.begin(), records.end(), SortsBefore);
    // Both vectors were filled in one walk, so slot i takes the i-th record in sorted order.
    for (size_t i = 0; i < slots.size(); ++i) slots[i]->record = records[i];
}
