#pragma once
// The dialogs of File > Import...: the column mapping for a CSV layout that
// is not recognised, and the preview of what would be imported.
#include <string>
#include <vector>

#include "interchange/csv_layout.h"
#include "interchange/import_plan.h"

extern const char* const ImportCaption;

// Control ids, for tests that drive the dialogs.
enum ImportDialogIds {
    PreviewSummaryId = 3100,
    PreviewListId = 3101,
    MappingDateId = 3200,
    MappingDescriptionId,
    MappingAmountId,
    MappingPaymentId,
    MappingDepositId,
    MappingNumberId,
    MappingSampleId = 3210,
};

// Starts from layout (what was recognised); false when cancelled.
bool AskCsvLayout(const std::vector<std::string>& headings, const std::vector<std::string>& firstRow,
                  CsvLayout& layout);

// The texts of one preview row: date, number, description, amount, status, note.
std::vector<std::string> PreviewTexts(const ImportCandidate& candidate);
std::string PreviewSummary(const std::vector<ImportCandidate>& candidates, const std::string& fileName);

// Shows every candidate, the new ones checked; false when cancelled, else
// chosen[i] tells whether candidate i is to be imported.
bool AskImportChoice(const std::vector<ImportCandidate>& candidates, const std::string& fileName,
                     std::vector<bool>& chosen);
