/*
 * Writes an account's linked list of records as CSV or QIF text. Both writers go through
 * EachExported, which walks the list once, keeps the running balance and passes on the records
 * that are not blank and lie in the range. Each writer then appends its own lines to one string
 * and returns it.
 */
#include "interchange/export_writer.h"

#include <cstring>

#include "core/money.h"
#include "core/register.h"
#include "interchange/code_page.h"
#include "interchange/csv_text.h"

namespace {
bool IsBlank(const TransRecord& r) {
    return !r.dateKey[0] && !r.number[0] && !r.description[0] && r.payment == 0.0 && r.deposit == 0.0;
}

// Keys are compared as text, which follows the calendar because they run year, month, day. An
// undated record is exported only when the range is everything.
bool InRange(const TransRecord& r, const PrintRange& range) {
    if (range.all) return true;
    std::string key = FieldText(r.dateKey, sizeof r.dateKey);
    return !key.empty() && key >= range.fromKey && key <= range.toKey;
}

// Zero leaves the column empty, so a payment row shows nothing under Deposit; the balance column
// calls FormatAmount directly and so is always filled.
std::string Amount(double value) { return value == 0.0 ? std::string() : FormatAmount(value); }

// Calls write(record, balance) for each exported record, balance running over the whole account.
template <typename Write>
void EachExported(const TransNode* head, const PrintRange& range, Write write) {
    double balance = 0.0;
    for (const TransNode* node = head; node; node = node->next) {
        const TransRecord& r = node->record;
        // Added before the filter, so skipped records still count: a deposit of 100 before the
        // range and a payment of 30 in it give that row a balance of 70.
        balance = SnapToZero(balance + AmountCounted(r.deposit) - AmountCounted(r.payment));
        if (IsBlank(r) || !InRange(r, range)) continue;
        write(r, balance);
    }
}
}  // namespace

std::string AccountCsvText(const TransNode* head, const PrintRange& range) {
    // The first three bytes mark the text as UTF-8, which is why descriptions are converted below.
    // R is no hex digit, so the escape ends before it and R is the first heading.
    std::string csv = "\xEF\xBB\xBFR,Date,Num,Description,Payment,Deposit,Balance\r\n";
    EachExported(head, range, [&](const TransRecord& r, double balance) {
        std::string date;
        if (r.dateKey[0]) {
            std::string key = FieldText(r.dateKey, sizeof r.dateKey);
            // 20240305 becomes 2024-03-05, which reads the same whatever the account's date
            // format.
            date = key.substr(0, 4) + "-" + key.substr(4, 2) + "-" + key.substr(6, 2);
        }
        csv += std::string(IsReconciled(r) ? "R" : "") + "," + date + "," +
               CsvTextField(FieldText(r.number, sizeof r.number)) + "," +
               CsvTextField(Cp1252ToUtf8(FieldText(r.description, sizeof r.description))) + "," +
               Amount(r.payment) + "," + Amount(r.deposit) + "," + FormatAmount(balance) + "\r\n";
    });
    return csv;
}

std::string AccountQifText(const TransNode* head, const PrintRange& range, int dateFormat) {
    // Only the order of day and month follows the format; the year is written last in each case,
    // so 20240305 gives 05/03/2024 or 03/05/2024.
    const bool dayFirst = dateFormat == 1 || dateFormat == 3;
    std::string qif = "!Type:Bank\r\n";
    EachExported(head, range, [&](const TransRecord& r, double) {
        // QIF has no undated transactions.
        if (!r.dateKey[0]) return;
        std::string key = FieldText(r.dateKey, sizeof r.dateKey);
        const std::string month = key.substr(4, 2), day = key.substr(6, 2);
        qif += "D" + (dayFirst ? day + "/" + month : month + "/" + day) + "/" + key.substr(0, 4) + "\r\n";
        // One signed amount replaces the two columns: a payment of 30 comes out negative.
        qif += "T" + FormatAmount(SnapToZero(AmountCounted(r.deposit) - AmountCounted(r.payment))) + "\r\n";
        std::string number = FieldText(r.number, sizeof r.number);
        if (!number.empty()) qif += "N" + number + "\r\n";
        // A line break would end the field early; the register's texts have none.
        std::string payee = FieldText(r.description, sizeof r.description);
        for (char& c : payee)
            if (c == '\r' || c == '\n') c = ' ';
        qif += "P" + payee + "\r\n";
        if (IsReconciled(r)) qif += "CX\r\n";
        qif += "^\r\n";
    });
    return qif;
}
