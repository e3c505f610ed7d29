#pragma once
// Money amounts: checks, limits and texts.  Checks return true when the text
// is NOT acceptable; the range checks strip the text in place.
#include <cstddef>
#include <string>

constexpr double EntryLimit = 999999.99;     // largest Payment or Deposit
constexpr double DisplayLimit = 9999999.99;  // largest balance shown as a number
constexpr double SnapLimit = 0.001;          // results closer to zero become 0.0

bool AmountHasBadChars(const char* text);
bool AmountOutOfRange(char* text);
bool SignedAmountHasBadChars(const char* text);
bool SignedAmountOutOfRange(char* text);
bool StatementAmountOutOfRange(char* text);

// Strictly between -0.001 and 0.001 becomes exactly 0.0 (never -0.0).
double SnapToZero(double value);

// atof / atoi with one result on every runtime (msvcrt, Wine, glibc).
double AmountFromText(const char* text);
int IntFromText(const char* text);
// AmountFromText rounded to cents from the typed digits, half away from zero
// ("1.005" is 1.01): what is stored is what is shown.
double AmountInCentsFromText(const char* text);

// Two decimals: the shortest digits that read back as the value, rounded
// half away from zero, as AmountInCentsFromText rounds the same digits typed.
std::string FormatAmount(double value);
// The amount FormatAmount shows, as a value in whole cents: a stored 0.005
// becomes 0.01, so what is shown is also what is added up and compared.
double AmountAsShown(double value);
// What a stored amount counts for in balances and totals: the cents it is
// shown as (AmountAsShown), so a stored 10.125 adds up as 10.13.  An amount
// already within a hair of its cents counts as it is, without formatting.
double AmountCounted(double stored);
// The same into a buffer (cut to fit); returns the length.  AmountTextSize
// holds any double, with room for the two separators.
constexpr size_t AmountTextSize = 400;
size_t FormatAmountInto(double value, char* buffer, size_t size);
// Adds up to two thousands separators in place; room for two more characters.
void InsertSeparators(char* text);
std::string WithSeparators(const std::string& text);
// "*******.**" / "-*******.**" beyond DisplayLimit, else FormatAmount.
std::string FormatBalance(double value);
