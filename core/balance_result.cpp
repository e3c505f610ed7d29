#include "core/balance_result.h"

#include <cstring>

#include "core/money.h"

std::string BalanceResultText(double statementBalance, double reconciledBalance) {
    double difference = statementBalance - reconciledBalance;
    if (difference > -SnapLimit && difference < SnapLimit) return "Your account balanced.";
    if (difference < -DisplayLimit || difference > DisplayLimit)
        return "Your account did not balance. The difference is too large to display correctly.";
    char amount[32] = {};
    std::string formatted = FormatAmount(difference);
    std::strncpy(amount, formatted.c_str(), sizeof amount - 3);  // room for the separators
    InsertSeparators(amount);
    return std::string("Your account did not balance.\nThe difference is $  ") + amount + ".";
}
