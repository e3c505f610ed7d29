#pragma once
// Which column of a bank's CSV holds what, found from its heading row or
// chosen by the user.
#include <string>
#include <vector>

#include "interchange/csv_text.h"
#include "interchange/imported_transaction.h"

struct CsvLayout {
    int date = -1;
    int number = -1;  // optional
    int description = -1;
    int memo = -1;     // optional, used when the description is empty
    int amount = -1;   // signed: deposits positive
    int payment = -1;  // or a debit column ...
    int deposit = -1;  // ... and a credit column (either may be missing)
};

// True when the layout names a date, a description and at least one amount column.
bool IsUsableLayout(const CsvLayout& layout);
// The layout the headings show (Tillory's own export and the common bank ones);
// not usable when they are not recognised.
CsvLayout RecognizeCsvLayout(const std::vector<std::string>& headings);

// The transactions of rows after the heading row.
ImportReading ReadCsvRows(const std::vector<CsvRow>& rows, const CsvLayout& layout, int dateFormat);
