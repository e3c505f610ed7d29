/*
 * Builds records and lists for register tests and stands in for the grid that shows them.
 * FillRecord makes one record, Append puts it at the tail, and FakeRowView passes its focused row
 * to a RowWindow and keeps what a grid would have displayed. Attach must come before any other
 * call on the view, and the register must outlive it.
 */
#pragma once
// Small helpers for tests that build registers by hand.
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/money.h"
#include "core/register.h"
#include "core/row_window.h"

// Fills a record as the editor would: date in format 0 (empty = undated).
inline void FillRecord(TransRecord& r, const char* date, const char* number, const char* description,
                       double payment = 0.0, double deposit = 0.0, bool reconciled = false) {
    // Zeroing first gives unset fields and unused text bytes a fixed value, so whole records can
    // be compared byte by byte.
    std::memset(&r, 0, sizeof r);
    if (date[0]) {
        DateValue parser;
        // A mistyped date stops the test here, before it can pass as an undated record.
        if (!parser.ParseDate(date)) throw std::string("bad test date ") + date;
        std::memcpy(r.dateKey, parser.dateKey, sizeof r.dateKey);
        r.year = static_cast<uint16_t>(parser.year);
        r.dayOfYear = static_cast<uint16_t>(parser.dayOfYear);
    }
    std::memcpy(r.number, number, strnlen(number, sizeof r.number - 1));  // zero-filled above
    r.numberValue = static_cast<uint16_t>(IntFromText(number));
    // At most size - 1 bytes are copied, so the zero from the memset still ends a description that
    // is too long.
    std::strncpy(r.description, description, sizeof r.description - 1);
    r.payment = payment;
    r.deposit = deposit;
    if (reconciled) r.reconciled[0] = 'R';
}

inline TransNode* Append(Register& reg, const char* date, const char* number, const char* description,
                         double payment = 0.0, double deposit = 0.0, bool reconciled = false) {
    // The record stays at the tail whatever its date, and balances are not worked out here.
    TransNode* node = reg.AppendBlank();
    FillRecord(node->record, date, number, description, payment, deposit, reconciled);
    return node;
}

inline std::vector<std::string> Descriptions(const Register& reg) {
    std::vector<std::string> out;
    for (TransNode* n = reg.head; n; n = n->next) out.push_back(n->record.description);
    return out;
}

// A grid as the program's is one: it keeps its window of rows over the
// register, fills it (passing its focused row) and shows the rows, with the
// totals; it records what it showed.
class FakeRowView {
public:
    int focusedRow = -1;
    std::map<int, std::string> loaded;  // row -> description
    std::map<int, double> balances;
    std::vector<int> cleared;
    int totalsShown = 0;
    double shownOpening = -1, shownEnding = -1;
    int blankFocus = 0;

    void Attach(Register& reg) {
        reg_ = &reg;
        // Attaching again replaces the window, so its old rows and top node are lost.
        rows_.reset(new RowWindow(reg));
    }
    RowWindow& Rows() { return *rows_; }

    void FillRows(TransNode* start) { ShowFilled(rows_->FillRows(start, focusedRow)); }
    void FillRowsWithBalancesKnown(TransNode* start) {
        ShowFilled(rows_->FillRowsWithBalancesKnown(start, focusedRow));
    }
    void RefreshBalances(TransNode* start) { ShowBalances(rows_->RefreshBalances(start)); }
    void RefreshTotals() {
        reg_->Recalculate();
        ShowTotals();
    }

private:
    void ShowFilled(bool blankPlaced) {
        for (int row = 0; row < rows_->Count(); ++row) {
            if (TransNode* node = rows_->rowNodes[row]) {
                loaded[row] = node->record.description;
                balances[row] = node->balance;
                // Counts the fills that put a blank record in row 0, where a grid would place the
                // focus.
                if (row == 0 && blankPlaced) ++blankFocus;
            } else if (row > 0) {
                cleared.push_back(row);
                loaded.erase(row);
                balances.erase(row);
            }
        }
        ShowTotals();
    }
    void ShowBalances(int rowsReached) {
        // Rows are read without a null check, so rowsReached must not go past the filled ones.
        for (int row = 0; row < rowsReached; ++row) balances[row] = rows_->rowNodes[row]->balance;
        ShowTotals();
    }
    void ShowTotals() {
        ++totalsShown;
        shownOpening = reg_->openingBalance;
        shownEnding = reg_->endingBalance;
    }
    Register* reg_ = nullptr;
    std::unique_ptr<RowWindow> rows_;
};
