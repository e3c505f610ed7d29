/*
 * Reads OFX statements as a flat run of tags rather than a tree, which lets one loop handle both
 * SGML and XML files. The text is first brought to code page 1252 if the header calls for it, then
 * walked from <OFX> to </OFX>. Between the STMTTRN tags, values collect in a Pending, which is
 * checked and turned into a transaction at the closing tag. The first problem ends the reading,
 * and no transactions are returned.
 */
#include "interchange/ofx_reader.h"

#include <algorithm>
#include <cctype>

#include "interchange/code_page.h"
#include "interchange/import_values.h"

namespace {
// "&#233;" or "&#xE9;" at `at`: the character in code page 1252 and the
// reference's length; a length of 0 when it is not one.
size_t NumericReference(const std::string& text, size_t at, std::string& character) {
    // Skips the "&#" that the caller has already matched.
    size_t i = at + 2;
    const bool hex = i < text.size() && (text[i] == 'x' || text[i] == 'X');
    if (hex) ++i;
    unsigned long code = 0;
    size_t digits = 0;
    // Eight hex digits still fit a 32-bit unsigned long. A longer reference stops here without its
    // semicolon and is refused below.
    for (; i < text.size() && digits < 8; ++i, ++digits) {
        const char c = text[i];
        int value = c >= '0' && c <= '9' ? c - '0' : -1;
        if (hex && value < 0 && std::isxdigit(static_cast<unsigned char>(c))) value = std::tolower(c) - 'a' + 10;
        if (value < 0) break;
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(value);
    }
    // Returning 0 makes the caller keep the text as written.
    if (digits == 0 || i >= text.size() || text[i] != ';' || code == 0 || code > 0x10FFFF) return 0;
    std::string utf8;
    // Encodes the code point as UTF-8 so that Utf8ToCp1252 does the mapping: 233 (E9) becomes C3
    // A9.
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
    return i + 1 - at;
}

// Goes through the text once and never looks at its own output, so "&amp;lt;" becomes "&lt;" and
// not "<". An ampersand that starts nothing known is kept.
std::string Decoded(const std::string& text) {
    if (text.find('&') == std::string::npos) return text;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "&#") == 0) {
            std::string character;
            if (size_t length = NumericReference(text, i, character)) {
                out += character;
                // One less than the length, because the loop's ++i adds the last step.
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
    // Looks only before <OFX>, so that words in a memo cannot choose the encoding. Without the tag
    // in the searched part, all of that part counts as header.
    std::string header = lowered.substr(0, ofx);
    if (header.find("charset:1252") != std::string::npos || header.find("encoding:usascii") != std::string::npos)
        return false;
    if (header.find("encoding:utf-8") != std::string::npos || header.find("<?xml") != std::string::npos)
        return header.find("encoding=\"windows-1252\"") == std::string::npos;
    // With no encoding named and no XML declaration, the bytes are taken as they are.
    return false;
}

constexpr size_t HeaderSearch = 4096;  // the header and <OFX> come first

// Where <OFX> starts, whatever its case.
size_t FindOfxStart(const std::string& text) {
    for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1))
        if (at + 5 <= text.size() && Lowercase(text.substr(at, 5)) == "<ofx>") return at;
    return text.size();
}

// A line of 0 means the tag has not been seen, which is how a missing date or amount is told from
// an empty one.
struct Pending {
    int line = 0;
    std::string date, amount, number, name, memo;
    int dateLine = 0, amountLine = 0;
};
}  // namespace

bool LooksLikeOfx(const std::string& text) {
    std::string start = Lowercase(text.substr(0, 4096));
    return start.find("ofxheader") != std::string::npos || start.find("<ofx>") != std::string::npos;
}

ImportReading ReadOfx(const std::string& raw) {
    const std::string lowered = Lowercase(raw.substr(0, std::min<size_t>(raw.size(), HeaderSearch)));
    // Lowers the whole file only when the tag is not near the beginning.
    if (lowered.find("<ofx>") == std::string::npos && Lowercase(raw).find("<ofx>") == std::string::npos)
        return ImportFailure("The file is not an OFX statement: it has no <OFX>.");
    const std::string converted = IsUtf8(lowered) ? Utf8ToCp1252(raw) : std::string();
    // The reference avoids copying the file when nothing was converted.
    const std::string& text = converted.empty() ? raw : converted;
    size_t position = FindOfxStart(text);
    int line = 1;
    // Counts the header's lines too, so that messages give line numbers of the file itself.
    for (size_t k = 0; k < position; ++k) line += text[k] == '\n';

    ImportReading reading;
    bool inTransaction = false, ended = false;
    Pending p;
    std::string tag;
    while (position < text.size()) {
        size_t close = text.find('>', position);
        // A tag cut off by the end of the file ends the loop; the checks after it then report the
        // file as incomplete.
        if (close == std::string::npos) break;
        // The tag's name in lower case, without allocating for each one.
        tag.assign(text, position + 1, close - position - 1);
        for (char& c : tag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The value runs to the next '<' whether or not the element is closed: "<NAME>Shop<MEMO>"
        // and "<NAME>Shop</NAME>" both give "Shop". The closing tag then matches no field.
        size_t next = text.find('<', close);
        if (next == std::string::npos) next = text.size();
        // Taken before the line breaks in the tag and its value are counted, so it is the line
        // where the tag starts.
        const int tagLine = line;
        for (size_t k = position; k < next; ++k) line += text[k] == '\n';
        const size_t valueStart = close + 1, valueLength = next - close - 1;
        position = next;

        if (tag == "stmttrn") {
            if (inTransaction) return ImportFailureAt(tagLine, "a transaction begins inside another.");
            inTransaction = true;
            p = Pending();
            p.line = tagLine;
        } else if (tag == "/stmttrn") {
            if (!inTransaction) return ImportFailureAt(tagLine, "a transaction ends that did not begin.");
            inTransaction = false;
            if (p.dateLine == 0) return ImportFailureAt(p.line, "the transaction has no date (DTPOSTED).");
            if (p.amountLine == 0) return ImportFailureAt(p.line, "the transaction has no amount (TRNAMT).");
            ImportedTransaction t;
            ImportReading failed;
            // Reading the date with a harmless amount first reports a bad date at the date's line.
            // The second call can then fail only for the amount, at the amount's line.
            if (!TakeDateAndAmount(p.date, "0", 0, p.dateLine, t, failed)) return failed;
            if (!TakeDateAndAmount(p.date, p.amount, 0, p.amountLine, t, failed)) return failed;
            // Replaces the amount's line, which TakeDateAndAmount stored, with the transaction's
            // first line.
            t.line = p.line;
            t.number = p.number;
            t.description = p.name.empty() ? p.memo : p.name;
            reading.transactions.push_back(std::move(t));
        } else if (tag == "/ofx") {
            ended = true;
            break;
        } else if (inTransaction) {
            std::string* field = nullptr;
            // The line is recorded along with the field, and a repeated tag overwrites the earlier
            // value. Nesting is not looked at, so a NAME deeper inside the transaction counts too.
            if (tag == "dtposted") field = &p.date, p.dateLine = tagLine;
            else if (tag == "trnamt") field = &p.amount, p.amountLine = tagLine;
            else if (tag == "checknum") field = &p.number;
            else if (tag == "name") field = &p.name;
            else if (tag == "memo") field = &p.memo;
            // Trims before decoding, so a space written as "&nbsp;" at either end survives.
            if (field) *field = Decoded(Trimmed(text.substr(valueStart, valueLength)));
        }
    }
    if (inTransaction) return ImportFailureAt(p.line, "the file ends inside a transaction.");
    // Without </OFX> even complete transactions are withheld, as the rest of the statement may be
    // lost.
    if (!ended) return ImportFailure("The OFX statement is not complete: it ends before </OFX>.");
    reading.ok = true;
    return reading;
}
