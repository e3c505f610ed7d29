// Any bytes as a CSV statement: split, the layout its heading shows (or the
// first columns when it shows none), read.
#include <string>

#include "import_checks.h"
#include "interchange/csv_layout.h"
#include "interchange/import_file.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string text = TextInCodePage(std::string(reinterpret_cast<const char*>(data), size));
    std::vector<CsvRow> rows;
    std::string message;
    if (!SplitCsv(text, rows, message)) {
        if (message.empty()) std::abort();
        return 0;
    }
    for (const CsvRow& row : rows)
        if (row.fields.empty() || row.line < 1) std::abort();
    if (rows.empty()) return 0;
    CsvLayout layout = RecognizeCsvLayout(rows[0].fields);
    if (!IsUsableLayout(layout)) {
        layout = CsvLayout();
        layout.date = 0, layout.description = 1, layout.amount = 2;
    }
    CheckImportReading(ReadCsvRows(rows, layout, size % 4));
    return 0;
}
