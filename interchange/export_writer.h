#pragma once
// The texts of exported account data: CSV for spreadsheets and QIF for other
// money programs.  Both hold the register's bytes as they are (the system's
// code page) and end their lines in CR LF.
#include <string>

struct TransNode;

struct ExportRange {
    bool all = true;
    std::string fromKey, toKey;  // yyyymmdd, from <= to, when not all
};

// A heading row, then R mark, ISO 8601 date, number, description, payment,
// deposit (plain amounts, empty when zero) and the running balance of the
// whole account up to the row.  Undated rows only when exporting all.
std::string AccountCsvText(const TransNode* head, const ExportRange& range);

// !Type:Bank, then D (MM/DD/YYYY), T (signed), N, P, C (X when reconciled)
// and ^ for each dated transaction in the range.
std::string AccountQifText(const TransNode* head, const ExportRange& range);
