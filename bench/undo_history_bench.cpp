// The undo history over 100,000 transactions: what each save adds (the
// change found and kept), one Undo and one Redo, against the yardstick of
// what every save does anyway: every record copied out once.  And the memory
// a step keeps, against the register's.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/register.h"
#include "core/undo_history.h"

namespace {
double Ms(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - since).count();
}

TransNode* Nth(Register& reg, size_t n) {
    TransNode* node = reg.head;
    while (n-- && node) node = node->next;
    return node;
}

size_t StepBytes(const UndoStep& step) {
    size_t bytes = sizeof step;
    for (const RecordSplice& s : step.splices) bytes += (s.removed.size() + s.added.size()) * sizeof(TransRecord);
    return bytes;
}
}  // namespace

int main() {
    const size_t n = 100000;
    const int rounds = 20;
    Register reg;
    for (size_t i = 0; i < n; ++i) {
        TransRecord& r = reg.AppendBlank()->record;
        std::memcpy(r.dateKey, "20240101", 8);
        r.year = static_cast<uint16_t>(2000 + i / 5000);
        r.dayOfYear = static_cast<uint16_t>(1 + (i / 14) % 365);
        std::snprintf(r.description, sizeof r.description, "Payee %zu", i % 977);
        r.payment = 1.0 + static_cast<double>(i % 100);
    }
    UndoHistory history;
    auto started = std::chrono::steady_clock::now();
    history.Start(reg);
    double startMs = Ms(started);

    // The yardstick: the records copied out as a save writes them.
    std::vector<TransRecord> out(n);
    double copyMs = 1e9;
    for (int k = 0; k < rounds; ++k) {
        auto t = std::chrono::steady_clock::now();
        size_t i = 0;
        for (const TransNode* node = reg.head; node; node = node->next) out[i++] = node->record;
        double ms = Ms(t);
        if (ms < copyMs) copyMs = ms;
    }

    double noteMs = 1e9, undoMs = 1e9, redoMs = 1e9;
    size_t stepBytes = 0;
    for (int k = 0; k < rounds; ++k) {
        Nth(reg, n / 2 + static_cast<size_t>(k))->record.payment += 0.5;  // an edit in the middle
        auto t = std::chrono::steady_clock::now();
        history.NoteSaved(reg);
        double ms = Ms(t);
        if (ms < noteMs) noteMs = ms;
        stepBytes = StepBytes(*history.NextUndo());
        t = std::chrono::steady_clock::now();
        history.Undo(reg);
        ms = Ms(t);
        if (ms < undoMs) undoMs = ms;
        t = std::chrono::steady_clock::now();
        history.Redo(reg);
        ms = Ms(t);
        if (ms < redoMs) redoMs = ms;
    }
    std::printf("undo history, %zu transactions (best of %d):\n", n, rounds);
    std::printf("  account opened (history started): %.2f ms\n", startMs);
    std::printf("  records copied out, as a save does: %.2f ms\n", copyMs);
    std::printf("  the step found after a save of one edit: %.2f ms (%.1fx the copy)\n", noteMs, noteMs / copyMs);
    std::printf("  Undo of it: %.2f ms, Redo: %.2f ms (%.1fx and %.1fx the copy)\n", undoMs, redoMs,
                undoMs / copyMs, redoMs / copyMs);
    std::printf("  one step keeps %zu bytes; the register's records are %zu bytes (%zu steps held)\n", stepBytes,
                n * sizeof(TransRecord), history.Steps());
    return 0;
}
