#pragma once
// File > Import...: transactions from a bank's OFX, QIF or CSV file into the
// open account, after a preview.
#include <string>
#include <vector>

#include "interchange/csv_layout.h"
#include "interchange/imported_transaction.h"

// Reads the text as its format requires; for a CSV layout that is not
// recognised, askLayout is asked (false from it: cancelled, and the reading
// is not ok with an empty message).
using CsvLayoutQuestion = bool (*)(const std::vector<std::string>& headings,
                                   const std::vector<std::string>& firstRow, CsvLayout& layout);
ImportReading ReadImportText(const std::string& text, int dateFormat, CsvLayoutQuestion askLayout);

// Everything after the open dialog: reads path, asks for the columns when
// needed, shows the preview, inserts the chosen transactions and saves.
void ImportFile(const std::string& path);

// The command after its guard.
void ImportTransactions();
