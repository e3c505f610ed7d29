#pragma once
// The result of Balance Checkbook: a statement balance against the
// reconciled balance.
#include <string>

std::string BalanceResultText(double statementBalance, double reconciledBalance);
