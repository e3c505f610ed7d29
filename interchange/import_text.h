#pragma once
// The whole reading of a bank statement's text, whatever its format.
#include <string>
#include <vector>

#include "interchange/csv_layout.h"
#include "interchange/imported_transaction.h"

// Asked for the columns of a CSV file whose layout is not recognised: the
// headings (or the first row when there are none) and the row after them;
// false is a cancel.
using CsvLayoutQuestion = bool (*)(const std::vector<std::string>& headings,
                                   const std::vector<std::string>& firstRow, CsvLayout& layout);

// Reads the text as its format requires. For a CSV layout that is not
// recognised askLayout is asked (false from it: not ok, with an empty
// message); without askLayout the reading says why the layout was not found.
ImportReading ReadImportText(const std::string& text, int dateFormat, CsvLayoutQuestion askLayout);
