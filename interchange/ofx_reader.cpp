/*
 * Reads an OFX statement in two passes. ReadOfx first walks the text tag by tag and keeps the raw
 * texts of each statement and transaction with the lines they stand on. Dates and amounts are read
 * only after </OFX> is reached, because the decimal mark is decided from the amounts of the whole
 * file. Broken nesting, mixed decimal marks or an unreadable transaction date or amount end the
 * reading with a failure and no transactions.
 */
#include "interchange/ofx_reader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "interchange/code_page.h"
#include "interchange/import_values.h"
#include "interchange/text_decoding.h"

namespace {
// "&#233;" or "&#xE9;" at `at`: the character in code page 1252 and the
// reference's length; a length of 0 when it is not one.
size_t NumericReference(const std::string& text, size_t at, std::string& character) {
    // Starts past the "&#" that Decoded has already matched.
    size_t i = at + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    unsigned long code = 0;
    size_t digits = 0;
    // Eight digits at most keep the code within 32 bits, so it cannot overflow. A longer reference
    // has a digit where the ';' is expected and is refused below.
    for (; i < text.size() && digits < 8; ++i, ++digits) {
        const char c = text[i];
        int value = c >= '0' && c <= '9' ? c - '0' : -1;
        if (hex && value < 0 && std::isxdigit(static_cast<unsigned char>(c))) value = std::tolower(c) - 'a' + 10;
        if (value < 0) break;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
    }
    // A refused reference stays in the text as written, since Decoded then copies its '&' and goes
    // on. Refusing zero keeps "&#0;" from putting a NUL into a value.
    if (digits == 0 || i >= text.size() || text[i] != ';' || code == 0 || code > 0x10FFFF) return 0;
    std::string utf8;
    // The code is spelled out as UTF-8 because that is what Utf8ToCp1252 takes: 233 (0xE9) becomes
    // the bytes C3 A9.
    if (code < 0x80) {
        utf8 += static_cast<char>(code);
    } else if (code < 0x800) {
        utf8 += static_cast<char>(0xC0 | (code >> 6));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (code >> 12));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (code >> 18));
        utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    character = Utf8ToCp1252(utf8);
    // Here i is at the ';', so "&#233;" gives 6.
    return i + 1 - at;
}

std::string Decoded(const std::string& text) {
    if (text.find('&') == std::string::npos) return text;
    std::string out;
    // One pass, and what is written out is not decoded again: "&amp;lt;" gives "&lt;", not "<". An
    // '&' that begins nothing known, as in "AT&T", is kept.
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "&#") == 0) {
            std::string character;
            if (size_t length = NumericReference(text, i, character)) {
                out += character;
                // One less than the length, as the loop's own ++i takes the last step.
                i += length - 1;
                continue;
            }
        }
        if (text[i] == '&') {
            static const struct {
                const char* name;
                char c;
            } Entities[] = {{"&amp;", '&'},  {"&lt;", '<'},    {"&gt;", '>'},
                            {"&quot;", '"'}, {"&apos;", '\''}, {"&nbsp;", ' '}};
            bool replaced = false;
            for (const auto& e : Entities) {
                std::string name = e.name;
                if (text.compare(i, name.size(), name) == 0) {
                    out += e.c;
                    i += name.size() - 1;
                    replaced = true;
                    break;
                }
            }
            if (replaced) continue;
        }
        out += text[i];
    }
    return out;
}

// UTF-8 unless the header says 1252 or US-ASCII.
bool IsUtf8(const std::string& lowered) {
    size_t ofx = lowered.find("<ofx>");
    // When <ofx> is not within the part given, the position is npos and all of that part counts as
    // the header.
    std::string header = lowered.substr(0, ofx);
    if (header.find("charset:1252") != std::string::npos || header.find("encoding:usascii") != std::string::npos)
        return false;
    if (header.find("encoding:utf-8") != std::string::npos || header.find("<?xml") != std::string::npos)
        return header.find("encoding=\"windows-1252\"") == std::string::npos;
    // A header that names no encoding and is not XML counts as not UTF-8, so without a UTF-8 mark
    // ReadOfx uses the text as it stands.
    return false;
}

constexpr size_t HeaderSearch = 4096;  // the header and <OFX> come first

// Where <OFX> starts, whatever its case.
size_t FindOfxStart(const std::string& text) {
    // Lowers five characters at each '<' instead of the whole text. The end of the text is
    // returned when there is no <OFX>.
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
        if (at + 5 <= text.size() && Lowercase(text.substr(at, 5)) == "<ofx>") return at;
    return text.size();
}

bool StartsWith(const std::string& text, size_t at, const char* what) {
    // compare cuts the length at the end of the text, so a short tail is simply unequal; at itself
    // must not lie beyond the end.
    return text.compare(at, std::strlen(what), what) == 0;
}

// Where the next tag starts from `from` on: comments and CDATA sections are
// passed over, as they hold text, not tags.
size_t NextTag(const std::string& text, size_t from) {
    for (;;) {
        const size_t next = text.find('<', from);
        if (next == std::string::npos) return text.size();
        if (next + 1 < text.size() && text[next + 1] != '!') return next;
        const char* closing = StartsWith(text, next, "<!--")        ? "-->"
                              : StartsWith(text, next, "<![CDATA[") ? "]]>"
                                                                    : nullptr;
        // Other "<!" constructs, such as a DOCTYPE, are returned like tags, and TagOf makes them
        // Other.
        if (!closing) return next;
        const size_t end = text.find(closing, next + 4);
        // An unclosed comment or CDATA section takes the rest of the text with it, so </OFX> is
        // not reached and the reading fails.
        if (end == std::string::npos) return text.size();
        // Both closing marks, "-->" and "]]>", are three characters long.
        from = end + 3;
    }
}

// An element's text from `from` to `end`: entities decoded, comments left
// out, CDATA taken as it is written.
std::string ValueText(const std::string& text, size_t from, size_t end) {
    // Most values are plain text: trimmed where they lie, with no copy between.
    size_t first = from, last = end;
    while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
    while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
    if (std::find_if(
            text.begin() + static_cast<std::ptrdiff_t>(first), text.begin() + static_cast<std::ptrdiff_t>(last),
            [](char c) { return c == '<' || c == '&'; }) == text.begin() + static_cast<std::ptrdiff_t>(last))
        return text.substr(first, last - first);
    // NextTag set the end, so a '<' before it can only begin a comment or a CDATA section. For
    // example "A<!--x-->B<![CDATA[&amp;]]>" gives "AB&amp;": the comment goes, and the entity
    // inside CDATA stays undecoded.
    std::string value;
    while (from < end) {
        size_t next = text.find('<', from);
        if (next == std::string::npos || next > end) next = end;
        value += Decoded(text.substr(from, next - from));
        if (next >= end) break;
        const bool cdata = StartsWith(text, next, "<![CDATA[");
        const size_t close = text.find(cdata ? "]]>" : "-->", next + (cdata ? 9 : 4));
        const size_t stop = close == std::string::npos || close > end ? end : close;
        if (cdata) value += text.substr(next + 9, stop > next + 9 ? stop - next - 9 : 0);
        from = stop + 3;
    }
    return Trimmed(value);
}

// The tags the reader acts on; the rest are passed over.
enum class Tag {
    Other,
    // Three tags share this value; ReadOfx looks at the name once more to set the account type.
    Statement,
    StatementEnd,
    Transaction,
    TransactionEnd,
    OfxEnd,
    Date,
    Amount,
    Number,
    Name,
    Memo,
    // This is the transaction's FITID; the BANKID tag is RoutingNumber.
    BankId,
    AccountId,
    AccountType,
    RoutingNumber,
    Currency,
    Ledger,
    LedgerEnd,
    BalanceAmount,
    BalanceDate,
};

// From the tag's name in lower case; by its length first, as most tags are
// passed over.
Tag TagOf(const std::string& name) {
    // Each length must equal that of its name: it is both the first test and the number of bytes
    // memcmp compares. A new tag needs its entry here and a branch in ReadOfx.
    static const struct {
        const char* name;
        size_t length;
        Tag tag;
    } Tags[] = {{"stmtrs", 6, Tag::Statement},
                {"ccstmtrs", 8, Tag::Statement},
                {"invstmtrs", 9, Tag::Statement},
                {"/stmtrs", 7, Tag::StatementEnd},
                {"/ccstmtrs", 9, Tag::StatementEnd},
                {"/invstmtrs", 10, Tag::StatementEnd},
                {"stmttrn", 7, Tag::Transaction},
                {"/stmttrn", 8, Tag::TransactionEnd},
                {"/ofx", 4, Tag::OfxEnd},
                {"dtposted", 8, Tag::Date},
                {"trnamt", 6, Tag::Amount},
                {"checknum", 8, Tag::Number},
                {"name", 4, Tag::Name},
                {"memo", 4, Tag::Memo},
                {"fitid", 5, Tag::BankId},
                {"acctid", 6, Tag::AccountId},
                {"accttype", 8, Tag::AccountType},
                {"bankid", 6, Tag::RoutingNumber},
                {"curdef", 6, Tag::Currency},
                {"ledgerbal", 9, Tag::Ledger},
                {"/ledgerbal", 10, Tag::LedgerEnd},
                {"balamt", 6, Tag::BalanceAmount},
                {"dtasof", 6, Tag::BalanceDate}};
    for (const auto& t : Tags)
        if (t.length == name.size() && std::memcmp(t.name, name.data(), t.length) == 0) return t.tag;
    return Tag::Other;
}

// A transaction still as text, until the file's decimal mark is known. dateLine and amountLine
// also tell whether the tag was there: lines count from 1, so 0 means not seen.
struct Pending {
    int line = 0;
    std::string date, amount, number, name, memo, fitid;
    int dateLine = 0, amountLine = 0;
};

// The line is kept with the text so that a contradiction can name both places.
struct AmountSeen {
    std::string text;
    int line = 0;
};

// Which mark an amount's decimals follow: ',' or '.', or 0 when it does not
// show (no mark, or one mark before three digits, which may group thousands).
char DecimalMarkShown(const std::string& amount) {
    // The last mark decides: 1,234.56 shows the point and 12,5 the comma, while 1,234 and
    // 1,234,567 show nothing. Counting stops at the first character that is no digit, so a sign at
    // the end does not matter.
    const size_t comma = amount.rfind(','), point = amount.rfind('.');
    if (comma != std::string::npos && point != std::string::npos) return comma > point ? ',' : '.';
    const size_t mark = comma != std::string::npos ? comma : point;
    if (mark == std::string::npos) return 0;
    size_t digits = 0;
    for (size_t i = mark + 1; i < amount.size() && std::isdigit(static_cast<unsigned char>(amount[i])); ++i)
        ++digits;
    return digits == 3 ? 0 : amount[mark];
}

// Banks write decimal commas or points, one or the other in a file: the
// mark the file's amounts show, or a message when they show both.
// told is false when some amount reads either way (1,234) and none shows its mark.
bool DecideDecimalMark(const std::vector<AmountSeen>& amounts, char& mark, bool& told, ImportReading& failed) {
    // Stricter than the DecideDecimalMark of import_values.h, which settles for the likelier mark
    // where this one fails.
    const AmountSeen* shown[2] = {nullptr, nullptr};  // the first with a point, with a comma
    bool eitherWay = false;
    for (const AmountSeen& a : amounts) {
        const char m = DecimalMarkShown(a.text);
        const int k = m == '.' ? 0 : m == ',' ? 1 : -1;
        if (k >= 0 && !shown[k]) shown[k] = &a;
        if (m == 0 && a.text.find_first_of(".,") != std::string::npos) eitherWay = true;
    }
    // One amount that shows its mark settles the rest: beside 5,60 an amount of 1,234 is read with
    // a decimal comma. Alone, 1,234 takes the point and told is false.
    mark = shown[1] && !shown[0] ? ',' : '.';
    told = shown[0] || shown[1] || !eitherWay;
    if (!shown[0] || !shown[1]) return true;
    const bool pointLater = shown[0]->line > shown[1]->line;
    const AmountSeen& later = *shown[pointLater ? 0 : 1];
    const AmountSeen& earlier = *shown[pointLater ? 1 : 0];
    failed = ImportFailureAt(later.line, "the amount \"" + Visible(later.text) + "\" has a decimal " +
                                             (pointLater ? "point" : "comma") + ", but the amount \"" +
                                             Visible(earlier.text) + "\" on line " + std::to_string(earlier.line) +
                                             " a decimal " + (pointLater ? "comma." : "point."));
    return false;
}

// A statement during the walk, its amounts still text. balanceLine stays 0 when no ledger balance
// was seen.
struct StatementRead {
    ImportStatement statement;
    std::vector<Pending> pending;
    std::string balance, balanceDate;
    int balanceLine = 0;
};
}  // namespace

bool LooksLikeOfx(const std::string& bytes) {
    // Only the start is decoded, so the test costs no more for a large file. An <OFX> further in
    // is missed here, though ReadOfx would find it.
    std::string start = Lowercase(DecodedText(bytes.substr(0, 8192)).substr(0, 4096));
    return start.find("ofxheader") != std::string::npos || start.find("<ofx>") != std::string::npos;
}

ImportReading ReadOfx(const std::string& bytes) {
    const std::string raw = DecodedText(bytes);
    const std::string lowered = Lowercase(raw.substr(0, std::min<size_t>(raw.size(), HeaderSearch)));
    // The whole text is lowered only when its first part has no <ofx>.
    if (lowered.find("<ofx>") == std::string::npos && Lowercase(raw).find("<ofx>") == std::string::npos)
        return ImportFailure("The file is not an OFX statement: it has no <OFX>.");
    // converted stays empty when raw serves as it is. text refers to one of the two, so both must
    // live as long as the walk.
    const std::string converted = HasUtf8Mark(raw) || IsUtf8(lowered) ? Utf8ToCp1252(raw) : std::string();
    const std::string& text = converted.empty() ? raw : converted;
    // Searched for in text, as conversion can change the length of what stands before the tag.
    size_t position = FindOfxStart(text);
    int line = 1;
    // Header lines count too, so that messages give line numbers from the top of the file.
    for (size_t k = 0; k < position; ++k) line += text[k] == '\n';

    std::vector<StatementRead> read;
    // An index and not a pointer, because read grows during the walk and may move its elements.
    int current = -1;  // the statement being read, an index into read
    bool inTransaction = false, inLedger = false, ended = false;
    Pending p;
    std::string tag;
    while (position < text.size()) {
        if (position + 1 < text.size() && text[position + 1] == '!' &&
            (StartsWith(text, position, "<!--") || StartsWith(text, position, "<![CDATA["))) {
            const size_t next = NextTag(text, position);
            for (size_t k = position; k < next; ++k) line += text[k] == '\n';
            position = next;
            continue;
        }
        size_t close = text.find('>', position);
        // A tag without its '>' ends the walk before </OFX>, and the checks after the loop then
        // fail the reading.
        if (close == std::string::npos) break;
        // The tag's name in lower case, without allocating for each one.
        tag.assign(text, position + 1, close - position - 1);
        for (char& c : tag)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // OFX elements may lack an end tag, so a value runs to whatever tag comes next. Where
        // there is an end tag such as </DTPOSTED>, it falls to Other.
        const size_t next = NextTag(text, close);
        // Kept before line moves on past the value, so that messages name the line where the tag
        // begins.
        const int tagLine = line;
        line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(position),
                                            text.begin() + static_cast<std::ptrdiff_t>(next), '\n'));
        const size_t valueStart = close + 1, valueEnd = next;
        position = next;

        const Tag kind = TagOf(tag);
        if (kind == Tag::Other) continue;
        if (kind == Tag::Statement) {
            read.emplace_back();
            // A first value only: an ACCTTYPE in the section replaces it, so BANK may become
            // CHECKING.
            read.back().statement.accountType = tag == "stmtrs"     ? "BANK"
                                                : tag == "ccstmtrs" ? "CREDITCARD"
                                                                    : "INVESTMENT";
            current = static_cast<int>(read.size()) - 1;
        } else if (kind == Tag::StatementEnd) {
            current = -1;
            inLedger = false;
        } else if (kind == Tag::Transaction) {
            if (inTransaction) return ImportFailureAt(tagLine, "a transaction begins inside another.");
            inTransaction = true;
            p = Pending();
            p.line = tagLine;
        } else if (kind == Tag::TransactionEnd) {
            if (!inTransaction) return ImportFailureAt(tagLine, "a transaction ends that did not begin.");
            inTransaction = false;
            // This tests for the tag, not its value: an empty DTPOSTED passes here and fails later
            // as an unreadable date.
            if (p.dateLine == 0) return ImportFailureAt(p.line, "the transaction has no date (DTPOSTED).");
            if (p.amountLine == 0) return ImportFailureAt(p.line, "the transaction has no amount (TRNAMT).");
            // Transactions outside any statement make one of their own.
            if (current < 0) {
                // Such a section has no account id or type. It stays current, so stray
                // transactions that follow join it until a statement begins or ends.
                read.emplace_back();
                current = static_cast<int>(read.size()) - 1;
            }
            // p is left moved from; the next STMTTRN resets it before it is filled again.
            read[current].pending.push_back(std::move(p));
        } else if (kind == Tag::OfxEnd) {
            ended = true;
            break;
        } else if (inTransaction) {
            // This branch comes before the statement's fields on purpose: a transfer's own ACCTID
            // or BANKID inside a transaction is passed over here and cannot overwrite the
            // statement's. If a tag is repeated, the last one counts.
            std::string* field = nullptr;
            if (kind == Tag::Date) field = &p.date, p.dateLine = tagLine;
            else if (kind == Tag::Amount) field = &p.amount, p.amountLine = tagLine;
            else if (kind == Tag::Number) field = &p.number;
            else if (kind == Tag::Name) field = &p.name;
            else if (kind == Tag::Memo) field = &p.memo;
            else if (kind == Tag::BankId) field = &p.fitid;
            if (field) *field = ValueText(text, valueStart, valueEnd);
        } else if (kind == Tag::Ledger) {
            // BALAMT and DTASOF also occur in other balances, such as AVAILBAL; the flag lets only
            // those of LEDGERBAL through.
            inLedger = current >= 0;
        } else if (kind == Tag::LedgerEnd) {
            inLedger = false;
        } else if (current >= 0) {
            StatementRead& r = read[current];
            if (kind == Tag::AccountId) r.statement.accountId = ValueText(text, valueStart, valueEnd);
            else if (kind == Tag::AccountType) r.statement.accountType = ValueText(text, valueStart, valueEnd);
            else if (kind == Tag::RoutingNumber) r.statement.bankId = ValueText(text, valueStart, valueEnd);
            else if (kind == Tag::Currency) r.statement.currency = ValueText(text, valueStart, valueEnd);
            else if (inLedger && kind == Tag::BalanceAmount)
                r.balance = ValueText(text, valueStart, valueEnd), r.balanceLine = tagLine;
            else if (inLedger && kind == Tag::BalanceDate) r.balanceDate = ValueText(text, valueStart, valueEnd);
        }
    }
    // Tested before ended, as </OFX> may itself come inside an open transaction, and this message
    // names where that one began.
    if (inTransaction) return ImportFailureAt(p.line, "the file ends inside a transaction.");
    if (!ended) return ImportFailure("The OFX statement is not complete: it ends before </OFX>.");

    std::vector<AmountSeen> amounts;
    for (const StatementRead& r : read) {
        for (const Pending& q : r.pending) amounts.push_back({q.amount, q.amountLine});
        // The balance helps to decide the mark, and can contradict it, just as a transaction's
        // amount does.
        if (r.balanceLine) amounts.push_back({r.balance, r.balanceLine});
    }
    char mark = '.';
    ImportReading reading;
    bool markTold = true;
    if (!DecideDecimalMark(amounts, mark, markTold, reading)) return reading;
    reading.decimalMark = mark;
    reading.decimalMarkTold = markTold;
    for (StatementRead& r : read) {
        for (Pending& q : r.pending) {
            // OFX dates carry their own order, so the format 0 given below matters only for other
            // forms. 20081231120000[-5:EST] gives 20081231; time and zone are dropped.
            ImportedTransaction t;
            // A date or amount problem is reported at the line that holds it.
            if (!ReadImportDate(q.date, 0, t.dateKey))
                return ImportFailureAt(q.dateLine, ImportDateProblem(q.date));
            ImportReading failed;
            if (!TakeAmount(q.amount, q.amountLine, t, failed, mark)) return failed;
            // TakeAmount has set the amount's line, so this must follow it to put back the line
            // where the transaction starts.
            t.line = q.line;
            t.number = std::move(q.number);
            // The memo is used only when there is no name; with both, the memo is not kept.
            t.description = std::move(q.name.empty() ? q.memo : q.name);
            t.bankId = std::move(q.fitid);
            r.statement.transactions.push_back(std::move(t));
        }
        ImportStatement& s = r.statement;
        // An unreadable balance does not stop the import, it only counts as absent. The entry
        // limit is not applied, so a balance above 999,999.99 is kept.
        s.hasLedgerBalance = r.balanceLine && ReadImportAmount(r.balance, s.ledgerCents, nullptr, mark);
        // The balance stays without its date when only the date is unreadable.
        if (s.hasLedgerBalance && !ReadImportDate(r.balanceDate, 0, s.ledgerDateKey)) s.ledgerDateKey.clear();
        reading.statements.push_back(std::move(s));
    }
    // Chosen once all sections are in, and copied, so reading.statements still holds the
    // transactions of every section.
    reading.transactions = TransactionsToImport(reading.statements);
    reading.ok = true;
    return reading;
}
