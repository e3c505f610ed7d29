#pragma once
// The printed register as plain rows and pages: which transactions a range
// prints, their column texts and how many fit a page.
#include <cstddef>
#include <string>
#include <vector>

struct TransNode;

struct PrintRange {
    bool all = true;
    std::string fromKey, toKey;  // yyyymmdd, from <= to, when not all
};

// One printed line: the texts of the seven columns.
struct PrintRow {
    std::string reconciled, date, number, description, payment, deposit, balance;
};

// The rows of the transactions in the range, each with the running balance
// of the whole account up to it; undated rows only when printing all.
std::vector<PrintRow> CollectPrintRows(const TransNode* head, const PrintRange& range);

// Body lines on a page of that height, below the PrintHeaderLines.
int RowsPerPage(int pageHeight, int lineHeight);

// Lines above the body of each page: the title, the headings and a blank line.
constexpr int PrintHeaderLines = 3;

// A fixed-size text field up to its first zero.
std::string FieldText(const char* field, size_t size);
