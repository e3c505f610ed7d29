/*
 * Holds the checks and failure messages that the readers share. A reader passes the raw date and
 * amount texts to TakeDateAndAmount, which either fills the transaction or replaces the reading
 * with a failure naming the line.
 */
#include "interchange/imported_transaction.h"

#include "interchange/import_values.h"

namespace {
constexpr long long EntryLimitCents = 99999999;  // 999,999.99
}

ImportReading ImportFailure(const std::string& message) {
    ImportReading reading;
    reading.message = message;
    return reading;
}

ImportReading ImportFailureAt(int line, const std::string& message) {
    return ImportFailure("Line " + std::to_string(line) + ": " + message);
}

std::string AmountLimitProblem(const std::string& amountText, long long cents) {
    // The limit itself is still allowed, in both directions.
    if (cents <= EntryLimitCents && cents >= -EntryLimitCents) return std::string();
    return "the amount \"" + Trimmed(amountText) + "\" is beyond the entry limit of 999,999.99.";
}

// Checks the date, then the amount, then the limit, and stops at the first problem. On failure the
// transaction may be partly filled and must be dropped; on success reading is left untouched.
bool TakeDateAndAmount(const std::string& dateText, const std::string& amountText, int dateFormat, int line,
                       ImportedTransaction& into, ImportReading& reading) {
    if (!ReadImportDate(dateText, dateFormat, into.dateKey)) {
        reading = ImportFailureAt(line, ImportDateProblem(dateText));
        return false;
    }
    if (!ReadImportAmount(amountText, into.cents)) {
        reading = ImportFailureAt(line, "the amount \"" + Trimmed(amountText) + "\" cannot be read.");
        return false;
    }
    std::string problem = AmountLimitProblem(amountText, into.cents);
    if (!problem.empty()) {
        reading = ImportFailureAt(line, problem);
        return false;
    }
    into.line = line;
    return true;
}
