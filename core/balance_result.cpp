/*
 * Words the outcome of comparing two balances, subtracting them as whole cents so that amounts
 * which look equal count as equal: 100.004 and 99.996 both round to 10000 cents and differ by 0.
 */
#include "core/balance_result.h"

#include <cmath>
#include <cstring>

#include "core/money.h"

std::string BalanceResultText(double statementBalance, double reconciledBalance) {
    // Compared in cents, as both are shown.
    double difference =
        static_cast<double>(std::llround(statementBalance * 100.0) - std::llround(reconciledBalance * 100.0)) /
        100.0;
    // llround has no usable result for an infinity or NaN, so the plain difference replaces it; an
    // infinite one then gets the too-large message.
    if (!std::isfinite(statementBalance - reconciledBalance)) difference = statementBalance - reconciledBalance;
    if (difference > -SnapLimit && difference < SnapLimit) return "Your account balanced.";
    if (difference < -DisplayLimit || difference > DisplayLimit)
        return "Your account did not balance. The difference is too large to display correctly.";
    char amount[32] = {};
    std::string formatted = FormatAmount(difference);
    // At most 29 characters go into the zeroed 32, so the text stays terminated even if cut.
    std::strncpy(amount, formatted.c_str(), sizeof amount - 3);  // room for the separators
    InsertSeparators(amount);
    return std::string("Your account did not balance.\nThe difference is $  ") + amount + ".";
}
