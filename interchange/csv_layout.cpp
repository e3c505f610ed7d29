/*
 * Turns split CSV rows into transactions in two steps: headings are matched to column numbers,
 * then the rows are read through that layout. A column number of -1 means the column is absent,
 * and reading it gives empty text, so optional columns need no checks of their own. Reading stops
 * at the first row that fails. The layout may come from the heading match or be filled in by the
 * caller, so it is checked again before the rows are read.
 */
#include "interchange/csv_layout.h"

#include "interchange/import_values.h"

namespace {
bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names)
        if (name == candidate) return true;
    return false;
}

// Returns a reference, so the empty text is static and outlives the call. Rows shorter than the
// heading row are covered by the same test.
const std::string& FieldAt(const CsvRow& row, int column) {
    static const std::string none;
    return column >= 0 && static_cast<size_t>(column) < row.fields.size() ? row.fields[column] : none;
}
}  // namespace

bool IsUsableLayout(const CsvLayout& layout) {
    return layout.date >= 0 && layout.description >= 0 &&
           (layout.amount >= 0 || layout.payment >= 0 || layout.deposit >= 0);
}

CsvLayout RecognizeCsvLayout(const std::vector<std::string>& headings) {
    CsvLayout layout;
    int payee = -1, name = -1;
    for (size_t i = 0; i < headings.size(); ++i) {
        const int column = static_cast<int>(i);
        std::string h = Lowercase(Trimmed(headings[i]));
        // The first matching column wins; a later heading of the same kind is ignored.
        auto take = [&](int& slot) {
            if (slot < 0) slot = column;
        };
        if (OneOf(h, {"date", "posted date", "posting date", "transaction date", "trans date", "booking date"}))
            take(layout.date);
        else if (OneOf(h, {"num", "number", "check", "check number", "check no", "check #", "cheque number",
                           "cheque no"}))
            take(layout.number);
        else if (OneOf(h, {"description", "transaction description", "details", "narrative"}))
            take(layout.description);
        else if (OneOf(h, {"payee", "merchant"})) take(payee);
        else if (h == "name") take(name);
        else if (OneOf(h, {"memo", "notes"})) take(layout.memo);
        else if (OneOf(h, {"amount", "transaction amount", "value"})) take(layout.amount);
        else if (OneOf(h,
                       {"payment", "debit", "debit amount", "withdrawal", "withdrawals", "money out", "paid out"}))
            take(layout.payment);
        else if (OneOf(h, {"deposit", "credit", "credit amount", "deposits", "money in", "paid in"}))
            take(layout.deposit);
    }
    // The description: its own column, else the payee, else the name, else the memo.
    if (layout.description < 0) layout.description = payee >= 0 ? payee : name;
    // Swapping, not copying, leaves memo at -1 when the memo column has become the description, so
    // it has one role. With neither present both stay -1 and the layout is not usable.
    if (layout.description < 0) std::swap(layout.description, layout.memo);
    return layout;
}

ImportReading ReadCsvRows(const std::vector<CsvRow>& rows, const CsvLayout& layout, int dateFormat) {
    if (!IsUsableLayout(layout)) return ImportFailure("The columns of the file are not known.");
    ImportReading reading;
    // Row 0 is the heading row. A file with nothing after it succeeds with no transactions.
    for (size_t r = 1; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        if (static_cast<int>(row.fields.size()) <= layout.date)
            return ImportFailureAt(row.line, "the row has too few columns.");
        ImportedTransaction t;
        std::string amountText;
        // A signed amount column takes precedence: payment and deposit columns are then not looked
        // at, even if the layout names them.
        if (layout.amount >= 0) {
            amountText = FieldAt(row, layout.amount);
        } else {
            // Debit and credit columns: either holds the amount; banks differ on its sign.
            long long cents = 0, part = 0;
            std::string shown;
            for (int column : {layout.payment, layout.deposit}) {
                const std::string text = Trimmed(FieldAt(row, column));
                if (column < 0 || text.empty()) continue;
                if (!ReadImportAmount(text, part))
                    return ImportFailureAt(row.line, "the amount \"" + text + "\" cannot be read.");
                // The column decides the direction, so the written sign is dropped: a payment of
                // 42.50 or -42.50 gives -4250 cents. If a row fills both columns they are netted,
                // so payment 10.00 and deposit 25.00 give 1500.
                if (part < 0) part = -part;
                cents += column == layout.payment ? -part : part;
                shown = text;
            }
            // The limit is tested on the net sum, while the text passed along is the last amount
            // read from the row.
            std::string problem = AmountLimitProblem(shown, cents);
            if (!problem.empty()) return ImportFailureAt(row.line, problem);
            t.cents = cents;
            if (!ReadImportDate(FieldAt(row, layout.date), dateFormat, t.dateKey))
                return ImportFailureAt(row.line, ImportDateProblem(FieldAt(row, layout.date)));
            t.line = row.line;
        }
        if (layout.amount >= 0 &&
            !TakeDateAndAmount(FieldAt(row, layout.date), amountText, dateFormat, row.line, t, reading))
            return reading;
        t.number = Trimmed(FieldAt(row, layout.number));
        t.description = Trimmed(FieldAt(row, layout.description));
        if (t.description.empty()) t.description = Trimmed(FieldAt(row, layout.memo));
        reading.transactions.push_back(t);
    }
    // Set only after the last row, so a reading that ended early does not pass for a complete one.
    reading.ok = true;
    return reading;
}
