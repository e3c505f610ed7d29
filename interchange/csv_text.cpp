/*
 * Splits CSV text into rows of fields, and writes single fields with the quoting that splitting
 * undoes. SplitCsv settles the delimiter once from the first lines, then walks the text with one
 * index, so quoted fields may hold delimiters and line breaks. CsvTextField adds an apostrophe to
 * formula-like text; CsvTextFromField removes it once SplitCsv has taken off the quotes.
 */
#include "interchange/csv_text.h"

namespace {
// Commas or semicolons, whichever the first lines use more (a bank's title
// line may have neither).
char Delimiter(const std::string& text) {
    constexpr int LinesLookedAt = 10;
    int commas = 0, semicolons = 0, lines = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size() && lines < LinesLookedAt; ++i) {
        const char c = text[i];
        // A doubled quote flips this twice, so the state after it is unchanged.
        if (c == '"') quoted = !quoted;
        // The CR of a CR LF is passed over so that the pair counts as one line; a lone CR counts
        // by itself.
        if (!quoted && (c == '\n' || (c == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))) ++lines;
        if (!quoted && c == ',') ++commas;
        if (!quoted && c == ';') ++semicolons;
    }
    // A tie, including no marks at all, gives the comma.
    return semicolons > commas ? ';' : ',';
}

// Leading apostrophes are skipped so that text already starting with them is escaped too and the
// round trip is exact: =1 becomes '=1, and '=1 becomes ''=1; taking one off restores either.
bool RunsAsFormula(const std::string& text) {
    const size_t first = text.find_first_not_of('\'');
    return first != std::string::npos && std::string("=+-@\t\r").find(text[first]) != std::string::npos;
}
}  // namespace

bool SplitCsv(const std::string& text, std::vector<CsvRow>& rows, std::string& message) {
    rows.clear();
    const char delimiter = Delimiter(text);
    // Left in, the byte-order mark would join the first field and hide its opening quote.
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int line = 1;
    while (i < text.size()) {
        CsvRow row;
        row.line = line;
        std::string field;
        bool rowEnded = false;
        while (!rowEnded) {
            if (i < text.size() && text[i] == '"') {
                // Kept apart because line moves on inside the field, while the message must name
                // where the quote opened.
                int quoteLine = line;
                ++i;
                for (;;) {
                    if (i >= text.size()) {
                        message = "Line " + std::to_string(quoteLine) + ": a quoted field does not end.";
                        return false;
                    }
                    char c = text[i++];
                    if (c == '"') {
                        if (i < text.size() && text[i] == '"') {
                            field += '"';
                            ++i;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n') ++line;
                    field += c;
                }
            }
            // Unquoted text, or whatever follows a closing quote, up to the delimiter.
            while (i < text.size() && text[i] != delimiter && text[i] != '\n' && text[i] != '\r')
                field += text[i++];
            row.fields.push_back(field);
            field.clear();
            if (i >= text.size()) {
                rowEnded = true;
            } else if (text[i] == delimiter) {
                // The row goes on even at the end of the text, so "a," gives two fields, the
                // second empty.
                ++i;
            } else {
                if (text[i] == '\r') ++i;
                if (i < text.size() && text[i] == '\n') ++i;
                ++line;
                rowEnded = true;
            }
        }
        // A line holding only "" is dropped as well; a line with just a delimiter has two fields
        // and stays.
        bool empty = row.fields.size() == 1 && row.fields[0].empty();
        if (!empty) rows.push_back(row);
    }
    return true;
}

std::string CsvField(const std::string& value) {
    if (value.find_first_of(",\"\r\n") == std::string::npos) return value;
    std::string quoted = "\"";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvTextField(const std::string& value) {
    if (!RunsAsFormula(value)) return CsvField(value);
    std::string quoted = "\"'";
    for (char c : value) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvTextFromField(const std::string& field) {
    return field.size() > 1 && field[0] == '\'' && RunsAsFormula(field) ? field.substr(1) : field;
}
