/*
 * Finds out which column of a CSV statement holds what, then turns its rows into transactions.
 * OpenCsvText decodes and splits the bytes and has FindCsvLayout work out the columns, from a
 * heading row checked against the values below it, or from the values alone when the file starts
 * with a transaction. ReadCsvRows takes the rows with that layout, or one the caller changed, and
 * goes over them twice: first to settle the date order and decimal mark for the whole file, then
 * to read each row. A row without an amount is left out and noted, while an unreadable date or
 * amount refuses the whole file.
 */
#include "interchange/csv_layout.h"

#include <algorithm>
#include <set>

#include "interchange/date_order.h"
#include "interchange/import_file.h"
#include "interchange/import_values.h"
#include "interchange/text_decoding.h"

namespace {
// Enough rows to judge a column by; a statement's first ones will do.
constexpr size_t JudgedRows = 1000;
// Longer than any check number: a column of such values holds something else (an IBAN).
constexpr size_t LongestCheckNumber = 12;

enum Role { NoRole, DateRole, NumberRole, TextRole, AmountRole, PaymentRole, DepositRole, TypeRole };

struct Heading {
    Role role = NoRole;
    int rank = 0;  // text columns: the lower, the likelier the description
};

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* candidate : names)
        if (name == candidate) return true;
    return false;
}

// Lowercase, without a unit in parentheses ("Amount (EUR)"), dots, colons
// and doubled spaces.
std::string Normalized(const std::string& heading) {
    std::string text = Lowercase(Trimmed(heading));
    // A heading that is nothing but parentheses keeps its text, since cutting at position 0 would
    // leave it empty.
    if (!text.empty() && text.back() == ')') {
        size_t open = text.rfind('(');
        if (open != std::string::npos && open > 0) text = Trimmed(text.substr(0, open));
    }
    std::string out;
    for (char c : text) {
        // Separators become spaces before the doubled ones are dropped, so "Posted_Date" and
        // "posted  date" both end as "posted date".
        if (c == '.' || c == ':' || c == '_') c = ' ';
        if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
        out += c;
    }
    return Trimmed(out);
}

// Matches the whole normalized heading, never a part of it, so a name not listed gets NoRole. A
// new spelling must be listed in its normalized form: lowercase, without dots, colons or
// underscores.
Heading Classify(const std::string& raw) {
    const std::string h = Normalized(raw);
    if (OneOf(h, {"date", "posted date", "posting date", "post date", "date posted", "transaction date",
                  "trans date", "booking date", "value date", "completed date"}))
        return {DateRole, 0};
    if (OneOf(h,
              {"num", "number", "no", "check", "check number", "checknumber", "check no", "check #", "check num",
               "check or slip #", "chk", "chk #", "chk no", "cheque", "cheque number", "cheque no", "chq no"}))
        return {NumberRole, 0};
    if (OneOf(h, {"description", "transaction description", "narrative", "desc"})) return {TextRole, 0};
    if (OneOf(h, {"payee", "payee name", "merchant", "merchant name", "name", "partner name", "counterparty",
                  "beneficiary"}))
        return {TextRole, 1};
    if (OneOf(h, {"details", "original description"})) return {TextRole, 2};
    if (OneOf(h, {"memo", "notes", "note", "reason", "payment reference", "comments", "comment", "purpose"}))
        return {TextRole, 3};
    if (OneOf(h, {"amount", "transaction amount", "amt", "net amount"})) return {AmountRole, 0};
    if (OneOf(h, {"payment", "payments", "debit", "debits", "debit amount", "amount debit", "withdrawal",
                  "withdrawals", "withdrawal amount", "money out", "paid out"}))
        return {PaymentRole, 0};
    if (OneOf(h, {"deposit", "deposits", "deposit amount", "credit", "credits", "credit amount", "amount credit",
                  "money in", "paid in"}))
        return {DepositRole, 0};
    if (OneOf(h, {"type", "transaction type", "debit/credit", "credit/debit", "dr/cr", "cr/dr", "d/c", "c/d",
                  "debit or credit", "credit or debit", "db/cr", "cr/db"}))
        return {TypeRole, 0};
    return {};
}

// -1 for a debit, +1 for a credit, 0 for any other word.
int TypeSign(const std::string& value) {
    const std::string word = Lowercase(Trimmed(value));
    if (OneOf(word, {"debit", "dr", "d", "db", "withdrawal"})) return -1;
    if (OneOf(word, {"credit", "cr", "c", "deposit"})) return 1;
    return 0;
}

// A column the layout lacks (-1) and a row too short for it both read as empty text, so callers
// need no check of their own. The empty string is static because a reference to it is returned.
const std::string& FieldAt(const CsvRow& row, int column) {
    static const std::string none;
    return column >= 0 && static_cast<size_t>(column) < row.fields.size() ? row.fields[column] : none;
}

bool ReadsAsDate(const std::string& text) {
    std::string key;
    for (int order = 0; order < 4; ++order)
        if (ReadImportDateInOrder(text, order, key)) return true;
    return false;
}

// Either decimal mark will do here: columns are judged before the file's mark is decided.
bool ReadsAsAmount(const std::string& text) {
    long long cents;
    bool rounded;
    return ReadAmountWithMark(text, '.', cents, rounded) || ReadAmountWithMark(text, ',', cents, rounded);
}

// What the values under a column show.
struct ColumnValues {
    // The flags that start true hold until one filled value breaks them; fractions starts false
    // and one value sets it.
    size_t filled = 0, distinct = 0;
    bool dates = true, amounts = true, fractions = false, typeWords = true, short_ = true;
};

ColumnValues Judge(const std::vector<CsvRow>& rows, size_t from, int column) {
    ColumnValues values;
    std::set<std::string> seen;
    for (size_t r = from; r < rows.size() && r < from + JudgedRows; ++r) {
        const std::string text = Trimmed(FieldAt(rows[r], column));
        if (text.empty()) continue;
        ++values.filled;
        seen.insert(text);
        values.dates = values.dates && ReadsAsDate(text);
        values.amounts = values.amounts && ReadsAsAmount(text);
        // A sign or parenthesis counts as well as a decimal mark: "-50" sets this, "100" does not.
        // It tells amounts from whole numbers such as check numbers.
        values.fractions = values.fractions || text.find_first_of(".,-(") != std::string::npos;
        values.typeWords = values.typeWords && TypeSign(text) != 0;
        values.short_ = values.short_ && text.size() <= LongestCheckNumber;
    }
    values.distinct = seen.size();
    // No value has contradicted these flags in an empty column, so they are cleared lest it pass
    // for a date, amount or type column. short_ stays true, which keeps an empty number column in
    // the layout.
    if (values.filled == 0) values.dates = values.amounts = values.typeWords = false;
    return values;
}

size_t ColumnCount(const std::vector<CsvRow>& rows, size_t from) {
    size_t count = 0;
    for (size_t r = from; r < rows.size() && r < from + JudgedRows; ++r)
        count = std::max(count, rows[r].fields.size());
    return count;
}

// Description and memo: the text columns by their heading's likelihood,
// leaving out empty ones, ones of debit and credit words, and ones far less
// varied than the most varied (Details holding DEBIT and CREDIT).
void ChooseTexts(const std::vector<int>& candidates, const std::vector<ColumnValues>& values, CsvLayout& layout) {
    size_t most = 0;
    for (int column : candidates) most = std::max(most, values[column].distinct);
    layout.description = layout.memo = -1;
    for (int column : candidates) {
        const ColumnValues& v = values[column];
        // With 40 different texts in the most varied column, one holding 2 is skipped (4 < 40) and
        // one holding 20 is kept.
        if (v.filled == 0 || v.typeWords || v.distinct * 2 < most) continue;
        (layout.description < 0 ? layout.description : layout.memo) = column;
        if (layout.memo >= 0) break;
    }
    // When no candidate qualifies, as in a file with headings and no rows, the likeliest heading
    // still serves, so that the layout stays usable.
    if (layout.description < 0 && !candidates.empty()) layout.description = candidates[0];
}

// Matches case, order and number of headings exactly, apart from spaces around them; a bank's file
// with similar columns does not pass.
bool IsOwnExport(const std::vector<std::string>& headings) {
    static const char* const own[] = {"R", "Date", "Num", "Description", "Payment", "Deposit", "Balance"};
    if (headings.size() != std::size(own)) return false;
    for (size_t i = 0; i < headings.size(); ++i)
        if (Trimmed(headings[i]) != own[i]) return false;
    return true;
}

// The layout the heading row names; its text columns in order of likelihood.
CsvLayout FromHeadings(const std::vector<std::string>& headings, std::vector<int>& texts) {
    CsvLayout layout;
    std::vector<std::pair<int, int>> ranked;  // rank, column
    for (size_t i = 0; i < headings.size(); ++i) {
        const int column = static_cast<int>(i);
        const Heading h = Classify(headings[i]);
        // The first column with a role keeps it: with "Date" before "Value Date", the second is
        // ignored.
        auto take = [&](int& slot) {
            if (slot < 0) slot = column;
        };
        switch (h.role) {
        case DateRole: take(layout.date); break;
        case NumberRole: take(layout.number); break;
        case AmountRole: take(layout.amount); break;
        case PaymentRole: take(layout.payment); break;
        case DepositRole: take(layout.deposit); break;
        case TypeRole: take(layout.type); break;
        case TextRole: ranked.push_back({h.rank, column}); break;
        case NoRole: break;
        }
    }
    // Stable, so headings of equal rank stay in file order. Memo, Payee, Description have ranks 3,
    // 1, 0: column 2 becomes the description and column 1 the memo.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
    texts.clear();
    for (const auto& r : ranked) texts.push_back(r.second);
    layout.description = texts.empty() ? -1 : texts[0];
    layout.memo = texts.size() > 1 ? texts[1] : -1;
    layout.ownExport = IsOwnExport(headings);
    return layout;
}

// A first line that is a transaction: a date (no heading reads as one) and an amount.
bool LooksLikeTransaction(const CsvRow& row) {
    // A field that reads as a date is not counted as an amount too, so it takes two separate
    // fields to pass.
    int dates = 0, amounts = 0;
    for (const std::string& field : row.fields) {
        const bool date = ReadsAsDate(field);
        dates += date;
        amounts += !date && ReadsAsAmount(field);
    }
    return dates > 0 && amounts > 0;
}

// The columns of a file without headings, from their values.
CsvLayout FromValues(const std::vector<CsvRow>& rows) {
    CsvLayout layout;
    layout.headingRow = -1;
    const size_t count = ColumnCount(rows, 0);
    std::vector<ColumnValues> values;
    for (size_t c = 0; c < count; ++c) values.push_back(Judge(rows, 0, static_cast<int>(c)));
    // The first amount column of any kind, kept in case none shows a sign or fraction. With check
    // numbers in column 1 and "-12.50" in column 3, column 3 becomes the amount; if column 3 held
    // only whole unsigned numbers, column 1 would.
    int plainAmount = -1;
    for (size_t i = 0; i < count; ++i) {
        const int c = static_cast<int>(i);
        if (values[i].dates && layout.date < 0) {
            layout.date = c;
        } else if (values[i].amounts && !values[i].dates) {
            if (values[i].fractions && layout.amount < 0) layout.amount = c;
            if (plainAmount < 0) plainAmount = c;
        } else if (values[i].typeWords && layout.type < 0) {
            layout.type = c;
        }
    }
    if (layout.amount < 0) layout.amount = plainAmount;
    size_t most = 0;
    for (size_t i = 0; i < count; ++i) {
        const int c = static_cast<int>(i);
        if (c == layout.date || values[i].amounts || c == layout.type || values[i].filled == 0) continue;
        // The most varied remaining column becomes the description; on a tie the leftmost stays.
        if (values[i].distinct > most) most = values[i].distinct, layout.description = c;
    }
    return layout;
}

std::string CsvLine(const CsvRow& row) {
    std::string text;
    for (size_t i = 0; i < row.fields.size(); ++i) text += (i ? "," : "") + row.fields[i];
    return Visible(text.size() > 80 ? text.substr(0, 80) + "..." : text);
}

// Tries the other decimal mark only to word the message: a value that reads that way disagrees
// with the rest of the file, any other is simply unreadable.
std::string AmountProblem(const std::string& text, char mark) {
    long long cents;
    bool rounded;
    if (ReadAmountWithMark(text, mark == '.' ? ',' : '.', cents, rounded))
        return "the amount \"" + Visible(Trimmed(text)) +
               "\" does not fit the decimal mark of the file's other amounts (" +
               (mark == '.' ? "a point" : "a comma") + ").";
    return "the amount \"" + Visible(Trimmed(text)) + "\" cannot be read.";
}

bool IsSigned(const std::string& text) { return text.find_first_of("-(") != std::string::npos; }
}  // namespace

bool IsUsableLayout(const CsvLayout& layout) {
    return layout.date >= 0 && layout.description >= 0 &&
           (layout.amount >= 0 || layout.payment >= 0 || layout.deposit >= 0);
}

CsvLayout RecognizeCsvLayout(const std::vector<std::string>& headings) {
    std::vector<int> texts;
    return FromHeadings(headings, texts);
}

CsvLayout FindCsvLayout(const std::vector<CsvRow>& rows, CsvFirstLine firstLine) {
    if (rows.empty()) return CsvLayout();
    if (firstLine == CsvFirstLine::Transaction ||
        (firstLine == CsvFirstLine::Detect && LooksLikeTransaction(rows[0])))
        return FromValues(rows);
    // Rows that do not name a date, a text and an amount column are passed over, so titles and
    // account lines may stand above the headings.
    for (size_t r = 0; r < rows.size() && r < static_cast<size_t>(CsvHeadingSearchLines); ++r) {
        std::vector<int> texts;
        CsvLayout layout = FromHeadings(rows[r].fields, texts);
        if (!IsUsableLayout(layout)) continue;
        layout.headingRow = static_cast<int>(r);
        // The own export's columns are known from its headings, so its values are not judged and
        // cannot change the layout.
        if (layout.ownExport) return layout;
        std::vector<ColumnValues> values;
        // The heading row's width counts too: the layout's columns index into values below, and
        // the data rows may all be narrower than the headings.
        const size_t count = std::max(ColumnCount(rows, r + 1), rows[r].fields.size());
        for (size_t c = 0; c < count; ++c) values.push_back(Judge(rows, r + 1, static_cast<int>(c)));
        ChooseTexts(texts, values, layout);
        // A text column of nothing but debit and credit words gives the sign instead.
        if (layout.type < 0)
            for (int column : texts)
                if (values[column].typeWords) {
                    layout.type = column;
                    break;
                }
        // A type column with any other word, such as "ATM", cannot give the sign and is dropped;
        // the amounts' own signs then decide.
        if (layout.type >= 0 && !values[layout.type].typeWords) layout.type = -1;
        if (layout.number >= 0 && !values[layout.number].short_) layout.number = -1;
        return layout;
    }
    // ReadCsvRows refuses this layout with a message. With row 0 as the heading row, CsvKeyOf
    // still makes the file's key from its first line.
    CsvLayout unknown = RecognizeCsvLayout(rows[0].fields);
    unknown.headingRow = 0;
    return unknown;
}

CsvFile OpenCsvText(const std::string& bytes, CsvFirstLine firstLine) {
    CsvFile file;
    if (!SplitCsv(TextInCodePage(DecodedText(bytes)), file.rows, file.message)) return file;
    file.layout = FindCsvLayout(file.rows, firstLine);
    // Means only that the text could be split. The layout may still be unusable, so callers check
    // it with IsUsableLayout.
    file.ok = true;
    return file;
}

ImportReading ReadCsvRows(const std::vector<CsvRow>& rows, const CsvLayout& layout, int dateFormat) {
    CsvChoices choices;
    choices.dateFormat = dateFormat;
    return ReadCsvRows(rows, layout, choices);
}

ImportReading ReadCsvRows(const std::vector<CsvRow>& rows, const CsvLayout& layout, const CsvChoices& choices) {
    if (!IsUsableLayout(layout))
        return ImportFailure("No heading row was found in the first " + std::to_string(CsvHeadingSearchLines) +
                             " lines: expected one that names the date, the description and the amount (or "
                             "debit and credit) columns." +
                             (rows.empty()
                                  ? std::string()
                                  : " Line " + std::to_string(rows[0].line) + " reads: " + CsvLine(rows[0])));
    // The heading row must lie within rows, since its width is read below; CsvSetupFor checks this
    // for a remembered layout.
    const size_t first = layout.headingRow < 0 ? 0 : static_cast<size_t>(layout.headingRow) + 1;
    std::vector<std::string> dates, amounts;
    for (size_t r = first; r < rows.size(); ++r) {
        // Gathered from all rows before any is read, because a single "03/04/2026" does not show
        // whether the day or the month comes first.
        dates.push_back(FieldAt(rows[r], layout.date));
        for (int column : {layout.amount, layout.payment, layout.deposit})
            if (column >= 0 && !Trimmed(FieldAt(rows[r], column)).empty())
                amounts.push_back(FieldAt(rows[r], column));
    }
    const DateOrder order =
        choices.dateOrder >= 0 ? DateOrder{choices.dateOrder, false} : DecideDateOrder(dates, choices.dateFormat);
    DecimalMark mark;
    if (choices.decimalMark) mark.mark = choices.decimalMark;
    else mark = DecideDecimalMark(amounts);
    dates.clear(), amounts.clear();

    ImportReading reading;
    reading.dateFormat = order.dateFormat;
    reading.dateOrderTold = order.toldByFile;
    reading.decimalMark = mark.mark;
    reading.decimalMarkTold = mark.toldByFile;
    // Null only when there are no rows, and then the loop that uses it does not run.
    const CsvRow* widthRow = first > 0 ? &rows[first - 1] : rows.empty() ? nullptr : &rows[0];
    const std::string widthOf =
        first > 0 ? "the heading row (line " + std::to_string(widthRow->line) + ")" : "the first line";
    for (size_t r = first; r < rows.size(); ++r) {
        const CsvRow& row = rows[r];
        // Only a row that ends before the date column is refused here. Other missing fields read
        // as empty, and a missing amount leaves the row out below.
        if (static_cast<int>(row.fields.size()) <= layout.date)
            return ImportFailureAt(row.line, "the row has " + std::to_string(row.fields.size()) +
                                                 " columns where " + widthOf + " has " +
                                                 std::to_string(widthRow->fields.size()) + ".");
        ImportedTransaction t;
        t.line = row.line;
        const std::string& dateText = FieldAt(row, layout.date);
        if (!ReadImportDateInOrder(dateText, order.dateFormat, t.dateKey))
            return ImportFailureAt(row.line, DateInOrderProblem(dateText, order.dateFormat));
        long long cents = 0;
        bool rounded = false;
        std::string shown;
        if (layout.amount >= 0) {
            shown = Trimmed(FieldAt(row, layout.amount));
            if (shown.empty()) {
                reading.leftOut.push_back({row.line, "no amount: the row is left out."});
                continue;
            }
            if (!ReadAmountWithMark(shown, mark.mark, cents, rounded))
                return ImportFailureAt(row.line, AmountProblem(shown, mark.mark));
            const int sign = layout.type >= 0 ? TypeSign(FieldAt(row, layout.type)) : 0;
            // The type word gives the sign only to an unsigned amount: "12.50" with DEBIT becomes
            // -1250, while "-12.50" stays -1250 instead of turning positive. paymentsPositive
            // applies only where no type word decides.
            if (sign != 0 && !IsSigned(shown)) cents = sign * cents;
            else if (sign == 0 && choices.paymentsPositive) cents = -cents;
        } else {
            // Debit and credit columns: either holds the amount; banks differ on its sign.
            bool any = false;
            for (int column : {layout.payment, layout.deposit}) {
                const std::string text = Trimmed(FieldAt(row, column));
                if (column < 0 || text.empty()) continue;
                long long part = 0;
                bool partRounded = false;
                if (!ReadAmountWithMark(text, mark.mark, part, partRounded))
                    return ImportFailureAt(row.line, AmountProblem(text, mark.mark));
                // The column decides the sign, so "20.00" and "-20.00" under payment both give
                // -2000. A row with both columns filled nets them: 20.00 paid and 5.00 deposited
                // give -1500.
                if (part < 0) part = -part;
                cents += column == layout.payment ? -part : part;
                rounded = rounded || partRounded;
                shown = text;
                any = true;
            }
            // Not a transaction (a pending line, a note): said, not imported as 0.00.
            // Tillory's own export writes a register row without an amount so.
            if (!any && !layout.ownExport) {
                reading.leftOut.push_back({row.line, "neither a debit nor a credit: the row is left out."});
                continue;
            }
        }
        // Checked on the net amount, after both columns are added up.
        const std::string problem = AmountLimitProblem(shown, cents);
        if (!problem.empty()) return ImportFailureAt(row.line, problem);
        t.cents = cents;
        t.amountRounded = rounded;
        if (rounded) t.note = "the amount \"" + Visible(shown) + "\" is rounded to cents";
        t.number = Trimmed(FieldAt(row, layout.number));
        t.description = Trimmed(FieldAt(row, layout.description));
        // The memo is used only when the description is empty; otherwise its text is not imported.
        if (t.description.empty()) t.description = Trimmed(FieldAt(row, layout.memo));
        if (layout.ownExport) {
            t.number = CsvTextFromField(t.number);
            t.description = CsvTextFromField(t.description);
        }
        reading.transactions.push_back(t);
    }
    // Reached only when every row was read or left out, so a refused file never yields part of its
    // transactions.
    reading.ok = true;
    return reading;
}
