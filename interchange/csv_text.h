#pragma once
// RFC 4180 text: fields split on commas (or semicolons, when the first lines
// use them more), quotes doubled inside quoted fields, lines ending in CR LF or LF.
#include <string>
#include <vector>

struct CsvRow {
    int line = 0;  // where the row starts (1-based)
    std::vector<std::string> fields;
};

// False with a message naming the line when a quoted field never ends.
// Empty lines are left out.
bool SplitCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& message);

// A field as written: quoted when it holds a comma, a quote or a line break.
std::string CsvField(const std::string& value);

// A text field for spreadsheets: one that begins with =, +, -, @, a tab or a
// carriage return (after any apostrophes) would run as a formula, so it gets
// a leading apostrophe and quotes; any other text as CsvField writes it.
std::string CsvTextField(const std::string& value);
// The text CsvTextField was given, from the field it wrote.
std::string CsvTextFromField(const std::string& field);
