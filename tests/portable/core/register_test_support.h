/*
 * Builds register records from literals and stands in for the grid, so tests can drive a register
 * without a window. Append adds a blank node and lets FillRecord write its record; neither
 * recalculates, so a test runs Recalculate or UpdateBalances before it reads balances.
 * Descriptions walks the list from the head, which shows the record order. FakeRowView goes to a
 * register through SetRowView, and the test sets focusedRow itself.
 */
#pragma once
// Small helpers for tests that build registers by hand.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"

// Fills a record as the editor would: date in format 0 (empty = undated).
inline void FillRecord(TransRecord& r, const char* date, const char* number, const char* description,
                       double payment = 0.0, double deposit = 0.0, bool reconciled = false) {
    // Tests compare whole records with memcmp, so padding must be zero too. The zeros also end the
    // text fields, which are filled to one byte short of their size, and leave an undated record's
    // key, year and day at 0.
    std::memset(&r, 0, sizeof r);
    if (date[0]) {
        DateValue parser;
        if (!parser.ParseDate(date)) throw std::string("bad test date ") + date;
        std::memcpy(r.dateKey, parser.dateKey, sizeof r.dateKey);
        r.year = static_cast<uint16_t>(parser.year);
        r.dayOfYear = static_cast<uint16_t>(parser.dayOfYear);
    }
    std::memcpy(r.number, number, strnlen(number, sizeof r.number - 1));  // zero-filled above
    r.numberValue = static_cast<uint16_t>(IntFromText(number));
    std::strncpy(r.description, description, sizeof r.description - 1);
    r.payment = payment;
    r.deposit = deposit;
    if (reconciled) r.reconciled[0] = 'R';
}

inline TransNode* Append(Register& reg, const char* date, const char* number, const char* description,
                         double payment = 0.0, double deposit = 0.0, bool reconciled = false) {
    TransNode* node = reg.AppendBlank();
    FillRecord(node->record, date, number, description, payment, deposit, reconciled);
    return node;
}

inline std::vector<std::string> Descriptions(const Register& reg) {
    std::vector<std::string> out;
    for (TransNode* n = reg.head; n; n = n->next) out.push_back(n->record.description);
    return out;
}

// Records what the register asks of the grid.
class FakeRowView : public IRowView {
public:
    int focusedRow = -1;
    std::map<int, std::string> loaded;  // row -> description
    std::map<int, double> balances;
    std::vector<int> cleared;
    int totalsShown = 0;
    // Start at -1 so that totals of 0 can be told from totals not yet shown.
    double shownOpening = -1, shownEnding = -1;
    int blankFocus = 0;

    int FocusedRow() const override { return focusedRow; }
    void LoadRow(int row, const TransRecord& record) override { loaded[row] = record.description; }
    void ShowRowBalance(int row, double balance) override { balances[row] = balance; }
    void ClearRow(int row) override {
        // Keeps call order and repeats, while loaded and balances drop the row until it is filled
        // again.
        cleared.push_back(row);
        loaded.erase(row);
        balances.erase(row);
    }
    void ShowTotals(double opening, double ending) override {
        ++totalsShown;
        shownOpening = opening;
        shownEnding = ending;
    }
    void FocusDateFieldForBlankView() override { ++blankFocus; }
};
