#pragma once
// QIF files of a bank account (!Type:Bank): D date, T amount, N number,
// P payee, M memo, C cleared, ^ at the end of each transaction.
#include <string>

#include "interchange/imported_transaction.h"

bool LooksLikeQif(const std::string& text);
ImportReading ReadQif(const std::string& text, int dateFormat);
