/*
 * Reads the QIF file of a bank account line by line, where the first character of a line says what
 * the rest holds. Values collect in a Pending until a ^ line, which checks them and adds the
 * transaction. The text is converted to the register's code page before anything is read, and the
 * first problem ends the reading without transactions.
 */
#include "interchange/qif_reader.h"

#include "interchange/import_file.h"
#include "interchange/import_values.h"

namespace {
// any tells whether a field line has come since the last ^; a line of 0 means that the date or
// amount has not been seen.
struct Pending {
    int line = 0;
    bool any = false;
    std::string date, amount, number, payee, memo;
    int dateLine = 0, amountLine = 0;
};

// Skips blank lines at the top. end is not set when the text is blank, so it must not be used
// after an empty result.
std::string FirstLine(const std::string& text, size_t& end) {
    // Detection works on the file's raw bytes, where the mark may still be in front.
    const size_t mark = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // UTF-8's byte-order mark
    size_t start = text.find_first_not_of(" \t\r\n", mark);
    if (start == std::string::npos) return std::string();
    end = text.find_first_of("\r\n", start);
    return Trimmed(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
}
}  // namespace

// Accepts every account type, so that a file of another kind reaches ReadQif and its message
// instead of being read as CSV.
bool LooksLikeQif(const std::string& text) {
    size_t end;
    return Lowercase(FirstLine(text, end)).compare(0, 6, "!type:") == 0;
}

ImportReading ReadQif(const std::string& file, int dateFormat) {
    const std::string text = TextInCodePage(file);
    size_t end;
    if (Lowercase(FirstLine(text, end)) != "!type:bank")
        return ImportFailure("The file is not the QIF file of a bank account: it does not begin with !Type:Bank.");
    ImportReading reading;
    Pending p;
    int line = 0;
    size_t i = 0;
    // The <= lets a last line without a line break through; after a final break it adds one empty
    // line, which is skipped.
    while (i <= text.size()) {
        size_t stop = text.find('\n', i);
        if (stop == std::string::npos) stop = text.size();
        std::string content = text.substr(i, stop - i);
        if (!content.empty() && content.back() == '\r') content.pop_back();
        i = stop + 1;
        // Counted before blank lines are skipped, so the numbers match the file.
        ++line;
        std::string value = content.size() > 1 ? content.substr(1) : std::string();
        if (Trimmed(content).empty()) continue;
        char code = content[0];
        if (code == '!') {
            // The heading may be repeated further down, as in files joined together.
            if (Lowercase(Trimmed(content)) == "!type:bank") continue;
            return ImportFailureAt(line, "only the transactions of a bank account (!Type:Bank) can be imported.");
        }
        if (!p.any) p.line = line;
        if (code == '^') {
            // A ^ with nothing before it is passed over and gives no transaction.
            if (p.any) {
                if (p.dateLine == 0) return ImportFailureAt(p.line, "the transaction has no date (D).");
                if (p.amountLine == 0) return ImportFailureAt(p.line, "the transaction has no amount (T).");
                ImportedTransaction t;
                // A date or amount problem is reported at the line that holds it.
                ImportReading failed;
                if (!TakeDateAndAmount(p.date, "0", dateFormat, p.dateLine, t, failed)) return failed;
                if (!TakeDateAndAmount(p.date, p.amount, dateFormat, p.amountLine, t, failed)) return failed;
                t.line = p.line;
                t.number = Trimmed(p.number);
                t.description = Trimmed(p.payee.empty() ? p.memo : p.payee);
                reading.transactions.push_back(t);
            }
            // Starts afresh so that no value carries over, such as a check number into a
            // transaction without one.
            p = Pending();
            continue;
        }
        p.any = true;
        switch (code) {
        case 'D': p.date = value, p.dateLine = line; break;
        case 'T': p.amount = value, p.amountLine = line; break;
        case 'U':
            // U counts only while no amount has been read; a T that comes later still replaces it.
            if (p.amountLine == 0) p.amount = value, p.amountLine = line;
            break;
        case 'N': p.number = value; break;
        case 'P': p.payee = value; break;
        case 'M': p.memo = value; break;
        default: break;  // C, L, A, S, E, $ and the rest are not kept
        }
    }
    // Fields left without a closing ^ may be cut short, so the whole file is refused.
    if (p.any) return ImportFailureAt(p.line, "the file ends inside a transaction (no ^ after it).");
    reading.ok = true;
    return reading;
}
