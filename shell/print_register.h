#pragma once
// File > Print: the register, or the transactions of a date range, on the
// printer the user picks.
#include <windows.h>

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

// Body lines on a page of that height: the title, the headings and a blank
// line come first.
int RowsPerPage(int pageHeight, int lineHeight);

// Draws page `page` (1-based) with rows [first, first + count) inside `area`.
void DrawPrintPage(HDC dc, const RECT& area, int lineHeight, const std::string& title, int page,
                   const std::vector<PrintRow>& rows, size_t first, size_t count);

// The Print Range dialog (0); false when cancelled.
bool AskPrintRange(PrintRange& range);

// The command after its guard.
void PrintRegister();
