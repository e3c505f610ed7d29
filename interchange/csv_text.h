#pragma once
// RFC 4180 text: fields split on commas (or semicolons, when the first line
// uses them), quotes doubled inside quoted fields, lines ending in CR LF or LF.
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
