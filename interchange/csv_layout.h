#pragma once
// Which column of a bank's CSV holds what, found from its heading row (or,
// in a file without one, from its values) or chosen by the user; and the
// transactions of its rows.
#include <string>
#include <vector>

#include "interchange/csv_text.h"
#include "interchange/imported_transaction.h"

struct CsvLayout {
    int date = -1;
    int number = -1;  // optional
    int description = -1;
    int memo = -1;           // optional, used when the description is empty
    int amount = -1;         // signed: deposits positive
    int payment = -1;        // or a debit column ...
    int deposit = -1;        // ... and a credit column (either may be missing)
    int type = -1;           // optional: debit or credit, the sign of an unsigned amount
    int headingRow = 0;      // index of the heading row; -1: none, the first row is a transaction
    bool ownExport = false;  // Tillory's own export: texts written safe for spreadsheets
};

// Whether the first line of the file is its heading row: found from the file
// (Detect), or as the user says.
enum class CsvFirstLine { Detect, Headings, Transaction };

// The choices a CSV is read with; the defaults are decided from the file.
struct CsvChoices {
    int dateFormat = 0;             // the account's, for dates the file cannot tell
    int dateOrder = -1;             // 0..3 as dateFormat to read the dates so; -1 decided from the file
    char decimalMark = 0;           // '.' or ','; 0 decided from the file
    bool paymentsPositive = false;  // "amounts are payments when positive" (a card's export)
};

// How many lines the heading row may come after (a bank's title lines).
constexpr int CsvHeadingSearchLines = 10;

// True when the layout names a date, a description and at least one amount column.
bool IsUsableLayout(const CsvLayout& layout);
// The layout the headings show (Tillory's own export and the common bank ones);
// not usable when they are not recognised.
CsvLayout RecognizeCsvLayout(const std::vector<std::string>& headings);

// The layout of a file's rows: its heading row, found within the first
// CsvHeadingSearchLines lines, with its text columns judged by the rows under
// it (never an empty one, not one of debit and credit words, the most
// descriptive); without headings, a first line that is plainly a transaction
// and the columns its values show.  headingRow says which row was taken; the
// layout is not usable when none was recognised (then headingRow is 0, or -1
// when the first line is a transaction).
CsvLayout FindCsvLayout(const std::vector<CsvRow>& rows, CsvFirstLine firstLine = CsvFirstLine::Detect);

// A CSV file's text: decoded (UTF-16 by its byte-order mark, UTF-8), in the
// register's code page, split into rows, with the layout found in them.
struct CsvFile {
    bool ok = false;
    std::string message;  // why the text could not be split
    std::vector<CsvRow> rows;
    CsvLayout layout;
};
CsvFile OpenCsvText(const std::string& bytes, CsvFirstLine firstLine = CsvFirstLine::Detect);

// The transactions of the rows after the layout's heading row.  Day and month
// are decided once for the file (DecideDateOrder), and so is the decimal mark;
// the reading says which were taken and whether the file told.  A row with no
// amount at all is left out, named in leftOut.
ImportReading ReadCsvRows(const std::vector<CsvRow>& rows, const CsvLayout& layout, const CsvChoices& choices);
ImportReading ReadCsvRows(const std::vector<CsvRow>& rows, const CsvLayout& layout, int dateFormat);
