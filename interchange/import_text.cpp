/*
 * Chooses the reader by the text's detected format. OFX and QIF return straight from theirs, while
 * CSV first needs its rows opened and its column layout settled, by recognition or by askLayout.
 */
#include "interchange/import_text.h"

#include "interchange/import_file.h"
#include "interchange/ofx_reader.h"
#include "interchange/qif_reader.h"

ImportReading ReadImportText(const std::string& text, int dateFormat, CsvLayoutQuestion askLayout) {
    switch (DetectImportFormat(text)) {
    case ImportFormatOfx: return ReadOfx(text);
    case ImportFormatQif: return ReadQif(text, dateFormat);
    case ImportFormatCsv: break;
    }
    CsvFile csv = OpenCsvText(text);
    if (!csv.ok) return ImportFailure(csv.message);
    const std::vector<CsvRow>& rows = csv.rows;
    if (rows.empty()) return ImportFailure("The file is empty.");
    if (!IsUsableLayout(csv.layout)) {
        if (rows.size() < 2 || rows[0].fields.size() < 2)
            return ImportFailure("The file is not an OFX, QIF or CSV bank statement.");
        // A file without headings shows its first row in place of them.
        const bool headed = csv.layout.headingRow >= 0;
        // The empty message sets a cancel apart from a failure. Without askLayout the unrecognised
        // layout goes on to ReadCsvRows unchanged.
        if (askLayout && !askLayout(rows[0].fields, rows[headed ? 1 : 0].fields, csv.layout))
            return ImportFailure("");
    }
    CsvChoices choices;
    choices.dateFormat = dateFormat;
    return ReadCsvRows(rows, csv.layout, choices);
}
