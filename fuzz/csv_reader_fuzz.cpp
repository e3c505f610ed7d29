// Any bytes as a CSV statement: decoded, split, the layout found in it (or the
// first columns when none is), read.
#include <string>

#include "import_checks.h"
#include "interchange/csv_layout.h"
#include "interchange/import_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CsvFile file = OpenCsvText(bytes, static_cast<CsvFirstLine>(size % 3));
    if (!file.ok) {
        if (file.message.empty()) std::abort();
        return 0;
    }
    for (const CsvRow& row : file.rows)
        if (row.fields.empty() || row.line < 1) std::abort();
    if (file.rows.empty()) return 0;
    CsvLayout layout = file.layout;
    if (!IsUsableLayout(layout)) {
        layout = CsvLayout();
        layout.date = 0, layout.description = 1, layout.amount = 2;
    }
    CsvChoices choices;
    choices.dateFormat = size % 4;
    choices.paymentsPositive = size % 5 == 0;
    CheckImportReading(ReadCsvRows(file.rows, layout, choices));
    return 0;
}
