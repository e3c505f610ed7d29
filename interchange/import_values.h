#pragma once
// The texts of dates and amounts as bank files write them.
#include <string>
#include <vector>

// Reads a date into a yyyymmdd key.  Accepted: 2008-12-31, 20081231 (and
// OFX's 20081231120000[-5:EST]), 12/31/2008, 12/31/08, 12/31'08, 31.12.2008.
// When day and month could be either way round, dateFormat (the account's,
// 0 MM/DD/YY .. 3 YY/DD/MM) decides which comes first.
// Only the years 1980 to 2079 are taken: the register's two-digit years.
bool ReadImportDate(const std::string& text, int dateFormat, std::string& dateKey);

// What a statement line is told when ReadImportDate refuses its date.
std::string ImportDateProblem(const std::string& text);

// Reads an amount into cents as ReadAmountWithMark does (decimalMark '.' or
// ','); rounded, when given, tells whether rounding to cents changed the value.
bool ReadImportAmount(const std::string& text, long long& cents, bool* rounded = nullptr, char decimalMark = '.');

// Days since a fixed day for a yyyymmdd key; for comparing dates.
long DayNumber(const std::string& dateKey);

std::string Trimmed(const std::string& text);
// Text for a message: control characters shown as \0, \t, \r, \n or \x1F,
// so a NUL does not end the message and nothing unseen hides in it.
std::string Visible(const std::string& text);
std::string Lowercase(std::string text);

// Reads a date strictly in one order (the account's date formats 0 MM/DD/YY
// .. 3 YY/DD/MM): false when that order cannot read it, even where another
// could.  A year of four digits, or after an apostrophe, shows its place
// whatever the order; 2008-12-31 and 20081231 read in every order.
bool ReadImportDateInOrder(const std::string& text, int dateFormat, std::string& dateKey);

// Reads an amount with '.' or ',' as its decimal mark: an optional sign (before
// or after), parentheses, a currency sign, groups of three digits split by the
// other mark, spaces or (with a point) apostrophes, and any number of decimals,
// rounded to cents as a typed amount is (rounded tells when that changed it).
bool ReadAmountWithMark(const std::string& text, char mark, long long& cents, bool& rounded);

// The decimal mark of a file's amounts, decided from all of them.  toldByFile
// is false when either mark reads them differently (1,234 alone) or when they
// contradict each other; then mark is the likelier one.
struct DecimalMark {
    char mark = '.';
    bool toldByFile = false;
};
DecimalMark DecideDecimalMark(const std::vector<std::string>& amountTexts);
