#pragma once
// Setting the R marks of a reconciliation and taking exactly those away
// again, with the bytes each mark field held before.
#include <cstddef>
#include <string>
#include <vector>

#include "core/record_fingerprint.h"

struct ReconcileMark {
    RecordRef record;
    unsigned char before[2] = {0, 0};  // the mark field's bytes before "R"
};

// Marks the records at positions "R" (already reconciled ones are skipped);
// returns what was marked.
std::vector<ReconcileMark> MarkReconciled(const std::vector<TransRecord*>& records,
                                          const std::vector<size_t>& positions);

struct UndoMarksResult {
    size_t restored = 0;
    // The marks whose record no longer matches (changed, deleted, not told
    // apart) or is no longer reconciled: left alone.
    std::vector<ReconcileMark> leftAlone;
};
UndoMarksResult UndoReconcileMarks(const std::vector<TransRecord*>& records,
                                   const std::vector<ReconcileMark>& marks);
