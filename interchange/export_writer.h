#pragma once
// The texts of exported account data: CSV for spreadsheets and QIF for other
// money programs, lines ending in CR LF.  CSV is UTF-8 with a byte-order mark
// (what spreadsheets and hledger read); QIF keeps the register's Windows-1252
// bytes, as QIF readers expect the system's code page.
#include <string>

#include "core/print_rows.h"  // PrintRange: the Print Range dialog's choice applies

struct TransNode;

// A heading row, then R mark, ISO 8601 date, number, description, payment,
// deposit (plain amounts, empty when zero) and the running balance of the
// whole account up to the row.  Undated rows only when exporting all.  A
// number or description a spreadsheet would run as a formula is written as
// text (CsvTextField); the import of this layout gives it back.
std::string AccountCsvText(const TransNode* head, const PrintRange& range);

// !Type:Bank, then D (four-digit year, day and month in the order of the
// date format, 0 to 3, so that the account reads them back the same way),
// T (signed), N, P, C (X when reconciled) and ^ for each dated transaction
// in the range.
std::string AccountQifText(const TransNode* head, const PrintRange& range, int dateFormat);
