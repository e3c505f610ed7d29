/*
 * Sets the reconciled marks in the register's own records and later puts back the bytes they
 * replaced. The list returned by MarkReconciled is what UndoReconcileMarks needs; records are
 * found again by reference, so they may have moved in between.
 */
#include "core/reconcile_marks.h"

#include <cstring>
#include <unordered_map>

std::vector<ReconcileMark> MarkReconciled(const std::vector<TransRecord*>& records,
                                          const std::vector<size_t>& positions) {
    std::vector<ReconcileMark> marks;
    for (size_t position : positions) {
        if (position >= records.size()) continue;
        TransRecord& record = *records[position];
        // This also passes over a position listed twice, which would otherwise save the new "R" as
        // the earlier bytes.
        if (IsReconciled(record)) continue;
        ReconcileMark mark;
        // The fingerprint leaves out the mark field, so a reference made before marking still
        // matches afterwards.
        mark.record = RefOf(record, position);
        std::memcpy(mark.before, record.reconciled, 2);
        record.reconciled[0] = 'R';
        record.reconciled[1] = '\0';
        marks.push_back(mark);
    }
    return marks;
}

UndoMarksResult UndoReconcileMarks(const std::vector<TransRecord*>& records,
                                   const std::vector<ReconcileMark>& marks) {
    std::vector<const TransRecord*> view(records.begin(), records.end());
    UndoMarksResult result;
    std::vector<long> found;
    std::unordered_map<long, int> named;
    for (const ReconcileMark& mark : marks) {
        // All marks are looked up before any is restored, so a record named twice is known from
        // the first of its marks on.
        found.push_back(FindRecord(view, mark.record));
        ++named[found.back()];
    }
    for (size_t i = 0; i < marks.size(); ++i) {
        long position = found[i];
        // Two marks naming one record: neither can be trusted.
        if (position < 0 || named[position] > 1 || !IsReconciled(*records[static_cast<size_t>(position)])) {
            result.leftAlone.push_back(marks[i]);
            continue;
        }
        std::memcpy(records[static_cast<size_t>(position)]->reconciled, marks[i].before, 2);
        ++result.restored;
    }
    return result;
}
