/*
 * Walks the transaction list from head and builds one string, a row for each record that is not
 * blank. Payments and deposits go through Amount, number and description through Field, and the
 * balance is carried from row to row.
 */
#include "storage/account_csv.h"

#include <cstring>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"

namespace {
// A value with a comma, quote or line break is quoted and its quotes doubled: Al "Bo", Inc becomes
// "Al ""Bo"", Inc".
std::string Field(const char* text, size_t size) {
    std::string value(text, strnlen(text, size));
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Zero leaves the column empty, unlike the balance, which goes straight to FormatAmount.
std::string Amount(double value) { return value == 0.0 ? std::string() : FormatAmount(value); }

bool IsBlank(const TransRecord& r) {
    return !r.dateKey[0] && !r.number[0] && !r.description[0] && r.payment == 0.0 && r.deposit == 0.0;
}
}  // namespace

std::string AccountCsv(const TransNode* head) {
    std::string csv = "R,Date,Num,Description,Payment,Deposit,Balance\r\n";
    double balance = 0.0;
    for (const TransNode* node = head; node; node = node->next) {
        const TransRecord& r = node->record;
        if (IsBlank(r)) continue;
        balance = SnapToZero(balance + r.deposit - r.payment);
        std::string date = r.dateKey[0] ? g_Date.KeyToDisplay(r.dateKey) : "";
        csv += std::string(IsReconciled(r) ? "R" : "") + "," + date + "," +
               Field(r.number, sizeof r.number) + "," + Field(r.description, sizeof r.description) +
               "," + Amount(r.payment) + "," + Amount(r.deposit) + "," + FormatAmount(balance) + "\r\n";
    }
    return csv;
}
