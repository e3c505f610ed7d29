#pragma once
// The dialogs of File > Import...: the column step of a CSV file, the pick of
// one statement of several, and the preview of what would be imported.
#include <windows.h>

#include <string>
#include <vector>

#include "interchange/csv_import_setup.h"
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
    PreviewNotesId = 11100,
    PreviewColumnsId = 11101,
    PickListId = 11110,
    PickLeadId = 11111,
    MappingTypeId = 11120,
    MappingDateOrderId = 11121,
    MappingDecimalMarkId = 11122,
    MappingPaymentsPositiveId = 11123,
    MappingFirstLineId = 11124,
};

// The column step: which column holds what, the sign of unsigned amounts,
// whether the first line is a transaction, the date order and decimal mark.
struct CsvColumnsArgs {
    HWND owner = nullptr;
    std::vector<std::string> headings;  // the heading row, or the first row
    std::vector<std::string> sample;    // the row after it
    CsvSetup setup;                     // as decided from the file or remembered
    int headingRow = 0;                 // where the headings are when the first line is no transaction
};
struct CsvColumnsResult {
    bool confirmed = false;
    CsvSetup setup;
};
CsvColumnsResult AskCsvColumns(const CsvColumnsArgs& args);

// The pick of one statement of a file that holds several accounts.
struct StatementPickArgs {
    HWND owner = nullptr;
    const std::vector<ImportStatement>* statements = nullptr;
    std::vector<size_t> pickable;  // indexes into statements, as PickableStatements gives them
    size_t preselected = 0;        // an index into pickable
    std::string fileName;
};
struct StatementPickResult {
    bool picked = false;
    size_t statement = 0;  // an index into statements
};
StatementPickResult AskStatementPick(const StatementPickArgs& args);
// One line of the pick: "CHECKING 111: 2 transactions, USD".
std::string PickLine(const ImportStatement& statement);

// The preview: every candidate, the new ones checked.
struct ImportPreviewArgs {
    HWND owner = nullptr;
    const std::vector<ImportCandidate>* candidates = nullptr;
    std::string fileName;
    std::vector<std::string> notes;  // ImportPreviewNotes
    bool columnsChangeable = false;  // a CSV: the column step can be asked again
};
struct ImportPreviewResult {
    enum Choice { Cancelled, Import, Columns };
    Choice choice = Cancelled;
    std::vector<bool> chosen;  // Import: whether candidate i is to be imported
};
ImportPreviewResult AskImportPreview(const ImportPreviewArgs& args);

// The texts of one preview row: date, number, description, amount, status, note.
std::vector<std::string> PreviewTexts(const ImportCandidate& candidate);
std::string PreviewSummary(const std::vector<ImportCandidate>& candidates, const std::string& fileName);
