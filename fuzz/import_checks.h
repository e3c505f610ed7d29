#pragma once
// What every import reading must hold, whatever the bytes: a failure has a
// message and no transactions; a success has readable dates and amounts
// within the entry limit, and its transactions can be planned and inserted
// into a register that already holds some.
#include <cstdlib>

#include "core/register.h"
#include "interchange/import_plan.h"
#include "interchange/import_values.h"

inline void CheckImportReading(const ImportReading& reading) {
    if (!reading.ok) {
        if (reading.message.empty() || !reading.transactions.empty() || !reading.statements.empty()) std::abort();
        return;
    }
    // The transactions taken are some of the sections' (CSV has no sections).
    size_t inSections = 0;
    for (const ImportStatement& s : reading.statements) inSections += s.transactions.size();
    if (!reading.statements.empty() && reading.transactions.size() > inSections) std::abort();
    Register reg;
    for (int i = 0; i < 3; ++i) {
        TransRecord& r = reg.AppendBlank()->record;
        r = {};
        ImportedTransaction t;
        t.dateKey = "2026010" + std::to_string(i + 1);
        t.cents = -4250;
        bool cut1, cut2;
        r = RecordFor(t, cut1, cut2);
    }
    for (const ImportedTransaction& t : reading.transactions) {
        std::string again;
        if (!ReadImportDate(t.dateKey, 0, again) || again != t.dateKey) std::abort();
        if (t.cents > 99999999 || t.cents < -99999999) std::abort();
    }
    std::vector<ImportCandidate> candidates = PlanImport(reg.head, reading.transactions);
    std::vector<TransRecord> added;
    for (const ImportCandidate& c : candidates) {
        if (c.record.description[88] || c.record.number[4]) std::abort();
        if (!c.alreadyInRegister) added.push_back(c.record);
    }
    InsertWhereTheySort(reg, added);
    if (reg.Count() != 3 + added.size()) std::abort();
    for (TransNode* n = reg.head; n && n->next; n = n->next)
        if (SortsBefore(n->next->record, n->record)) std::abort();
}
