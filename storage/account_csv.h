#pragma once
// The open account's transactions as CSV text, for File > Export Account Data.
#include <string>

struct TransNode;

// The CSV text of the transactions from head on (all of them, whatever the
// view), with a heading line, dates in the date format in force and a
// running balance; lines end in CR LF.
std::string AccountCsv(const TransNode* head);
