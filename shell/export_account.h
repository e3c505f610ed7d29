#pragma once
// File > Export Account Data: the open account's transactions as a CSV file
// the user names.
#include <string>

struct TransNode;

// The CSV text of the transactions from head on (all of them, whatever the
// view), with a heading line, dates in the date format in force and a
// running balance; lines end in CR LF.
std::string AccountCsv(const TransNode* head);

// The command after its guard: asks for the file and writes it.
void ExportAccountData();
