#include "interchange/qif_reader.h"

#include <cstring>

#include "interchange/date_order.h"
#include "interchange/import_file.h"
#include "interchange/import_values.h"
#include "interchange/text_decoding.h"

namespace {
struct Pending {
    int line = 0;
    bool any = false;
    std::string date, amount, number, payee, memo;
    int dateLine = 0, amountLine = 0;
    int statement = -1;
};

// The first line that is neither blank nor a comment ("# ..."), after a byte-order mark.
std::string FirstLine(const std::string& text) {
    size_t at = HasUtf8Mark(text) ? 3 : 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = Trimmed(text.substr(at, end - at));
        if (!line.empty() && line[0] != '#') return line;
        at = end + 1;
    }
    return std::string();
}

bool StartsWith(const std::string& text, const char* start) {
    return text.compare(0, std::strlen(start), start) == 0;
}

// What follows a header line: transactions of an account, the record of an
// account (!Account), or lists and options that are not imported.
enum class Section { Transactions, Account, Skipped };

// "Bank", "CCard" or "Cash" for the sections that are read, "Invst",
// "Oth A" or "Oth L" for other accounts, empty for lists (Cat, Class, Memorized ...).
std::string AccountSectionType(const std::string& type, bool& read) {
    static const char* const Read[] = {"Bank", "CCard", "Cash"};
    static const char* const Other[] = {"Invst", "Oth A", "Oth L"};
    read = false;
    for (const char* name : Read)
        if (Lowercase(type) == Lowercase(name)) return read = true, name;
    for (const char* name : Other)
        if (Lowercase(type) == Lowercase(name)) return name;
    return std::string();
}
}  // namespace

bool LooksLikeQif(const std::string& bytes) {
    const std::string first = Lowercase(FirstLine(DecodedText(bytes.substr(0, 8192))));
    return StartsWith(first, "!type:") || first == "!account" || StartsWith(first, "!option:") ||
           StartsWith(first, "!clear:");
}

ImportReading ReadQif(const std::string& file, int dateFormat) {
    const std::string text = TextInCodePage(file);
    if (!LooksLikeQif(text))
        return ImportFailure(
            "The file is not a QIF file: it does not begin with a !Type, !Account or !Option line.");
    ImportReading reading;
    Section section = Section::Skipped;
    bool accountList = false;  // between !Option:AutoSwitch and !Clear:AutoSwitch
    std::string accountName, recordName;
    int current = -1;  // the statement that takes the transactions
    Pending p;
    std::vector<Pending> pendings;
    int line = 0;
    size_t i = 0;
    auto finish = [&](ImportReading& failed) {
        if (!p.any) return true;
        if (p.dateLine == 0) return failed = ImportFailureAt(p.line, "the transaction has no date (D)."), false;
        if (p.amountLine == 0)
            return failed = ImportFailureAt(p.line, "the transaction has no amount (T)."), false;
        // Read once every date is known, in the order they decide.
        p.statement = current;
        pendings.push_back(p);
        p = Pending();
        return true;
    };
    while (i <= text.size()) {
        size_t stop = text.find('\n', i);
        if (stop == std::string::npos) stop = text.size();
        std::string content = text.substr(i, stop - i);
        if (!content.empty() && content.back() == '\r') content.pop_back();
        i = stop + 1;
        ++line;
        std::string value = content.size() > 1 ? content.substr(1) : std::string();
        if (Trimmed(content).empty() || content[0] == '#') continue;
        char code = content[0];
        if (code == '!') {
            // A header ends a transaction that has no ^ of its own.
            ImportReading failed;
            if (section == Section::Transactions && !finish(failed)) return failed;
            const std::string header = Lowercase(Trimmed(content));
            section = Section::Skipped;
            if (header == "!option:autoswitch") {
                accountList = true;
            } else if (header == "!clear:autoswitch") {
                accountList = false;
            } else if (header == "!account") {
                // In the list of accounts the records name accounts without switching to them.
                if (!accountList) section = Section::Account, recordName.clear();
            } else if (StartsWith(header, "!type:")) {
                bool read = false;
                const std::string type = AccountSectionType(Trimmed(Trimmed(content).substr(6)), read);
                const bool same = current >= 0 && reading.statements[current].accountId == accountName &&
                                  reading.statements[current].accountType == type;
                if (!type.empty() && !same) {
                    reading.statements.emplace_back();
                    reading.statements.back().accountId = accountName;
                    reading.statements.back().accountType = type;
                    current = static_cast<int>(reading.statements.size()) - 1;
                }
                if (read) section = Section::Transactions;
                else if (!type.empty()) current = -1;
            }
            continue;
        }
        if (section == Section::Account) {
            if (code == 'N') recordName = Trimmed(value);
            if (code == '^') accountName = recordName;
            continue;
        }
        if (section == Section::Skipped) continue;
        if (!p.any) p.line = line;
        if (code == '^') {
            ImportReading failed;
            if (!finish(failed)) return failed;
            continue;
        }
        p.any = true;
        switch (code) {
        case 'D': p.date = value, p.dateLine = line; break;
        case 'T': p.amount = value, p.amountLine = line; break;
        case 'U':
            if (p.amountLine == 0) p.amount = value, p.amountLine = line;
            break;
        case 'N': p.number = value; break;
        case 'P': p.payee = value; break;
        case 'M': p.memo = value; break;
        default: break;  // C, L, A, S, E, $ and the rest are not kept
        }
    }
    if (p.any) return ImportFailureAt(p.line, "the file ends inside a transaction (no ^ after it).");
    bool anyRead = false;
    for (const ImportStatement& s : reading.statements) {
        bool read = false;
        AccountSectionType(s.accountType, read);
        anyRead = anyRead || read;
    }
    if (!anyRead)
        return ImportFailure(
            "The QIF file holds no bank, card or cash account (!Type:Bank, !Type:CCard or !Type:Cash).");
    std::vector<std::string> dates;
    for (const Pending& each : pendings) dates.push_back(each.date);
    const DateOrder order = DecideDateOrder(dates, dateFormat);
    reading.dateFormat = order.dateFormat;
    reading.dateOrderTold = order.toldByFile;
    reading.decimalMarkTold = true;  // QIF amounts are written with a point
    for (const Pending& each : pendings) {
        ImportedTransaction t;
        // A date or amount problem is reported at the line that holds it.
        if (!ReadImportDateInOrder(each.date, order.dateFormat, t.dateKey))
            return ImportFailureAt(each.dateLine, DateInOrderProblem(each.date, order.dateFormat));
        ImportReading failed;
        if (!TakeAmount(each.amount, each.amountLine, t, failed)) return failed;
        t.line = each.line;
        t.number = Trimmed(each.number);
        t.description = Trimmed(each.payee.empty() ? each.memo : each.payee);
        reading.statements[each.statement].transactions.push_back(t);
    }
    reading.transactions = TransactionsToImport(reading.statements);
    reading.ok = true;
    return reading;
}
