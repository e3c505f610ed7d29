#pragma once
// From transactions read to register records: the record each becomes, and
// which are already in the register.
#include <vector>

#include "core/register.h"
#include "interchange/import_memory.h"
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
    bool knownBankId = false;     // an earlier import took this bank id, and its record is there
    bool importedBefore = false;  // an earlier import took this bank id, but its record is gone
    // The register's record it was found as, when alreadyInRegister by its values.
    std::string matchedDateKey;
    long long matchedCents = 0;
};

// Not reconciled; the description and number cut to the fields' lengths (a
// long all-digit number without its leading zeros first, so 0000001001 is
// 1001 and not cut).
TransRecord RecordFor(const ImportedTransaction& incoming, bool& descriptionCut, bool& numberCut);

// Marks the candidates already in the register.  One whose bank id an
// earlier import took (remembered) is there while the register holds the
// record that import made (not after an Undo or a delete); one with another bank id is
// never a record such an import made.  The rest match a record of the list
// from head by its values: the same amount, the same check number when both
// have one, dates at most MatchingDays apart; each record matches at most one
// candidate, one with a similar description before the others, then the one
// nearest in date (the first of those in file order).
void MarkAlreadyInRegister(const TransNode* head, std::vector<ImportCandidate>& candidates,
                           const std::vector<RememberedImport>& remembered = {});

std::vector<ImportCandidate> PlanImport(const TransNode* head, const std::vector<ImportedTransaction>& incoming,
                                        const std::vector<RememberedImport>& remembered = {});

// What the import of the chosen candidates leaves for the next one: the bank
// ids of those imported, and of those found already in the register as the
// record they were found as; and the statement they came from (when given)
// with the register's records of its transactions.
void RememberImport(ImportMemory& memory, const std::vector<ImportCandidate>& candidates,
                    const std::vector<bool>& chosen, const ImportStatement* statement);

// Puts the records into the register where they sort (after records of the
// same date and number that are there already); balances are not recalculated.
void InsertWhereTheySort(Register& reg, std::vector<TransRecord> records);
