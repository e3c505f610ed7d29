/*
 * Walks the register's list once from its head and turns the transactions in a range into column
 * texts. The running balance is added up here from the amounts, so the balances stored in the
 * nodes, which depend on the register's view, play no part.
 */
#include "core/print_rows.h"

#include <algorithm>
#include <cstring>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"

std::string FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

namespace {
std::string Amount(double value) { return value == 0.0 ? std::string() : WithSeparators(FormatAmount(value)); }
}  // namespace

std::vector<PrintRow> CollectPrintRows(const TransNode* head, const PrintRange& range) {
    std::vector<PrintRow> rows;
    double balance = 0.0;
    for (const TransNode* node = head; node; node = node->next) {
        const TransRecord& r = node->record;
        // Comes before the range test so that skipped records still count: after a deposit of 100
        // outside the range, a deposit of 50 inside it shows 150.00.
        balance = SnapToZero(balance + AmountCounted(r.deposit) - AmountCounted(r.payment));
        if (!range.all) {
            std::string key = FieldText(r.dateKey, sizeof r.dateKey);
            // Text order is date order for yyyymmdd keys; both ends of the range are included.
            if (key.empty() || key < range.fromKey || key > range.toKey) continue;
        }
        if (!r.dateKey[0] && !r.description[0] && r.payment == 0.0 && r.deposit == 0.0) continue;
        PrintRow row;
        row.reconciled = IsReconciled(r) ? "R" : "";
        row.date = r.dateKey[0] ? g_Date.KeyToDisplay(r.dateKey) : "";
        row.number = FieldText(r.number, sizeof r.number);
        row.description = FieldText(r.description, sizeof r.description);
        row.payment = Amount(r.payment);
        row.deposit = Amount(r.deposit);
        // As the grid shows it: separators, or stars beyond the display limit.
        row.balance = balance > DisplayLimit || balance < -DisplayLimit ? FormatBalance(balance)
                                                                        : WithSeparators(FormatAmount(balance));
        rows.push_back(row);
    }
    return rows;
}

int RowsPerPage(int pageHeight, int lineHeight) {
    if (lineHeight <= 0) return 0;
    // 600 / 20 gives 30 lines, 27 of them body; a page of two lines gives 0, not -1.
    return std::max(0, pageHeight / lineHeight - PrintHeaderLines);
}
