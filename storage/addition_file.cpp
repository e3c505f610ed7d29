/*
 * Turns rows of text fields into the bytes of an addition file and back, and builds the names such
 * files go by, without touching the disk. Encoding writes the header and the escaped rows, then a
 * closing line computed from everything before it. Decoding checks the size, line breaks, header,
 * version, closing line, row count and check value in that order, and splits the rows only when
 * all of these hold. The first check that fails sets problem and returns with ok false and no
 * rows.
 */
#include "storage/addition_file.h"

#include <cstdio>

#include "storage/account_names.h"
#include "storage/backup_names.h"

namespace {
const char* const LineEnd = "\r\n";

// Tabs and line breaks inside a field would be taken for separators, so they are never written
// raw. The backslash needs its own escape too: a field holding a backslash followed by "t" would
// otherwise read back as a tab.
void AppendEscaped(std::string& out, const std::string& field) {
    for (char c : field) {
        switch (c) {
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
}

std::string Header(const std::string& kind, int version) {
    return "Tillory " + kind + " " + std::to_string(version);
}

// Eight digits and the terminator fill the buffer exactly. The decoder compares this text, not the
// number, so leading zeros and lower case are part of the format.
std::string Hex8(uint32_t value) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(value));
    return text;
}

std::string AtLine(size_t line, const std::string& what) { return "line " + std::to_string(line) + ": " + what; }

// Splits one line into fields, undoing the escapes; false at a stray backslash.
bool SplitFields(const std::string& line, AdditionRow& fields) {
    // Starting with one empty field makes an empty line read as a single empty field, and a line
    // ending in a tab as one with an empty last field.
    fields.assign(1, std::string());
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '\t') {
            fields.emplace_back();
        } else if (c == '\\') {
            // Steps on to the character after the backslash; a backslash that ends the line has
            // none and is refused.
            if (++i == line.size()) return false;
            switch (line[i]) {
            case 't': fields.back() += '\t'; break;
            case 'n': fields.back() += '\n'; break;
            case 'r': fields.back() += '\r'; break;
            case '\\': fields.back() += '\\'; break;
            default: return false;
            }
        } else {
            fields.back() += c;
        }
    }
    return true;
}

// Digits as Tillory writes a number: no sign, no leading zero.
bool PlainNumber(const std::string& text) {
    // At most nine digits keeps the value at or below 999999999, so the std::stoi and std::stoul
    // calls made after this check cannot overflow. "0" passes, "01" does not.
    if (text.empty() || text.size() > 9 || (text.size() > 1 && text[0] == '0')) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool AllDigits(const std::string& text) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string StemOf(const std::string& accountFileName) {
    if (!HasAccountExtension(accountFileName)) return {};
    return accountFileName.substr(0, accountFileName.size() - 4);
}
}  // namespace

// The common reflected CRC-32, taken a byte at a time. The table, filled on the first call, holds
// for each byte value the result of its eight shift steps. The register starts and ends inverted,
// so empty input gives 0 and "123456789" gives cbf43926.
uint32_t Crc32(const std::string& bytes) {
    static uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::string EncodeAdditionFile(const std::string& kind, int version, const AdditionRows& rows) {
    std::string out = Header(kind, version) + LineEnd;
    for (const AdditionRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i) out += '\t';
            AppendEscaped(out, row[i]);
        }
        out += LineEnd;
    }
    // Taken before the closing line is added, so it covers the header and the rows with their line
    // ends; the decoder has to cut at the same place. For two rows the line is "end", "2" and the
    // eight digits, parted by tabs.
    uint32_t crc = Crc32(out);
    out += "end\t" + std::to_string(rows.size()) + "\t" + Hex8(crc) + LineEnd;
    return out;
}

AdditionDecoded DecodeAdditionFile(const std::string& kind, int newestVersion, const std::string& bytes) {
    AdditionDecoded decoded;
    if (bytes.size() > LargestAdditionFile) {
        decoded.problem = "the file is larger than any Tillory writes";
        return decoded;
    }
    // Lines with their start offsets; every line must end in CR LF.
    std::vector<std::pair<size_t, std::string>> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find(LineEnd, start);
        if (end == std::string::npos) {
            decoded.problem = AtLine(lines.size() + 1, "the file ends inside this line (it was cut short)");
            return decoded;
        }
        std::string line = bytes.substr(start, end - start);
        // The search above stops only at the CR LF pair, so a lone CR or LF stays inside the line.
        // Encoded fields never hold one.
        if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos) {
            decoded.problem = AtLine(lines.size() + 1, "a line break that Tillory does not write");
            return decoded;
        }
        lines.emplace_back(start, std::move(line));
        // Skips the CR LF pair. After the last line start equals the size, so no empty line is
        // added at the end.
        start = end + 2;
    }
    if (lines.empty()) {
        decoded.problem = "the file is empty";
        return decoded;
    }
    const std::string& first = lines.front().second;
    std::string prefix = "Tillory " + kind + " ";
    // A line shorter than the prefix already differs in the comparison, so substr is never asked
    // for a position past its end.
    if (first.compare(0, prefix.size(), prefix) != 0 || !PlainNumber(first.substr(prefix.size()))) {
        decoded.problem = AtLine(1, "this is not a Tillory " + kind + " file");
        return decoded;
    }
    int version = std::stoi(first.substr(prefix.size()));
    if (version < 1 || version > newestVersion) {
        decoded.problem = AtLine(1, "version " + std::to_string(version) + " is not one this Tillory reads");
        return decoded;
    }
    AdditionRow last;
    size_t lastNumber = lines.size();
    // The size test keeps a lone header from doubling as the closing line. Only the last line is
    // looked at, so a data row may begin with "end" as well.
    if (lines.size() < 2 || !SplitFields(lines.back().second, last) || last.size() != 3 || last[0] != "end") {
        decoded.problem = AtLine(lastNumber, "the closing line is missing (the file was cut short or changed)");
        return decoded;
    }
    size_t rowCount = lines.size() - 2;
    if (!PlainNumber(last[1]) || std::stoul(last[1]) != rowCount) {
        decoded.problem = AtLine(lastNumber, "the closing line counts " + last[1] + " rows, the file holds " +
                                                 std::to_string(rowCount));
        return decoded;
    }
    // Hashes up to the offset where the closing line starts, which is the stretch the encoder
    // hashed.
    if (last[2] != Hex8(Crc32(bytes.substr(0, lines.back().first)))) {
        decoded.problem = AtLine(lastNumber, "the check value does not match (the file was changed or damaged)");
        return decoded;
    }
    decoded.rows.reserve(rowCount);
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        AdditionRow row;
        if (!SplitFields(lines[i].second, row)) {
            decoded.problem = AtLine(i + 1, "a backslash that starts no known escape");
            // Rows already split are dropped, so a refused file hands over nothing.
            decoded.rows.clear();
            return decoded;
        }
        decoded.rows.push_back(std::move(row));
    }
    decoded.ok = true;
    decoded.version = version;
    return decoded;
}

std::string AdditionFileName(const std::string& accountFileName, const std::string& kind) {
    std::string stem = StemOf(accountFileName);
    return stem.empty() ? std::string() : stem + "-" + kind + ".txt";
}

std::string DamagedAdditionName(const std::string& accountFileName, const std::string& kind, const std::string& dayKey,
                                const std::vector<std::string>& folderNames) {
    std::string stem = StemOf(accountFileName);
    if (stem.empty() || dayKey.size() != 8 || !AllDigits(dayKey)) return {};
    std::string base = stem + "-" + kind + "-damaged-" + DayKeyAsIsoDate(dayKey);
    // The first try has no serial, the next ones end in "-2" up to "-999"; when all are taken the
    // result is "".
    for (int n = 1; n < 1000; ++n) {
        std::string name = base + (n == 1 ? std::string() : "-" + std::to_string(n)) + ".txt";
        bool taken = false;
        for (const std::string& existing : folderNames)
            if (SameFileName(existing, name)) taken = true;
        if (!taken) return name;
    }
    return {};
}
