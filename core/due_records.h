#pragma once
// Due transactions as the register's records.
#include <vector>

#include "core/due_transactions.h"
#include "core/trans_record.h"

// Not reconciled; those with "next check number" take the numbers after
// highestCheck in turn (none once a number needs more than four digits).
std::vector<TransRecord> RecordsForEntries(const std::vector<DueEntry>& entries, int highestCheck);
