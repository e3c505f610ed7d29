#pragma once
// From transactions read to register records: the record each becomes, and
// which are already in the register.
#include <vector>

#include "core/register.h"
#include "interchange/imported_transaction.h"

constexpr int DescriptionFieldLength = 88;  // characters the register's field holds
constexpr int NumberFieldLength = 4;
constexpr int MatchingDays = 3;  // a bank's date may differ from the one entered by this much

struct ImportCandidate {
    ImportedTransaction incoming;
    TransRecord record;
    bool descriptionCut = false;  // the record holds the first 88 characters
    bool numberCut = false;
    bool alreadyInRegister = false;
};

// Not reconciled; the description and number cut to the fields' lengths (a
// long all-digit number without its leading zeros first, so 0000001001 is
// 1001 and not cut).
TransRecord RecordFor(const ImportedTransaction& incoming, bool& descriptionCut, bool& numberCut);

// Marks the candidates that match a record of the list from head: the same
// amount, the same check number when both have one, dates at most
// MatchingDays apart.  Each record matches at most one candidate, the one
// nearest in date (the first of those in file order).
void MarkAlreadyInRegister(const TransNode* head, std::vector<ImportCandidate>& candidates);

std::vector<ImportCandidate> PlanImport(const TransNode* head, const std::vector<ImportedTransaction>& incoming);

// Puts the records into the register where they sort (after records of the
// same date and number that are there already); balances are not recalculated.
void InsertWhereTheySort(Register& reg, std::vector<TransRecord> records);
