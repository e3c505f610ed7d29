/*
 * Translates the reconcile state to rows of text fields and back. Encoding writes the kept
 * statement with its ticks first, then each reconciliation followed by its marks. Decoding walks
 * the rows once, remembering how many marks are still due and whether ticks may follow, and stops
 * at the first row that breaks the order, the field count or a value's form. The small readers are
 * strict, so a file edited by hand is refused with a line number instead of being half understood.
 */
#include "storage/reconcile_state.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/dates.h"
#include "core/money.h"

namespace {
// Rows: "later" date ending showLater, then its "tick" rows; "reconciled"
// date ending count doneAt, then its count "mark" rows.
const char* const LaterRow = "later";
const char* const TickRow = "tick";
const char* const DoneRow = "reconciled";
const char* const MarkRow = "mark";

// The buffer holds 16 digits and the terminator, enough for any 64-bit value. The digits are a
// minimum width: 42 with 4 digits gives "002a".
std::string Hex(uint64_t value, int digits) {
    char text[17];
    std::snprintf(text, sizeof text, "%0*" PRIx64, digits, value);
    return text;
}

// The first four fields are the same for tick and mark rows, which lets RowReader::Ref read both;
// a mark row adds a fifth.
std::vector<std::string> RefFields(const char* kind, const RecordRef& ref) {
    return {kind, std::to_string(ref.position), ref.dateKey, Hex(ref.fingerprint, 16)};
}

bool ReadUnsigned(const std::string& text, uint64_t limit, uint64_t& value) {
    // Nineteen digits stay below 2^64, so the sum cannot overflow before it is compared with the
    // limit.
    if (text.empty() || text.size() > 19) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value <= limit;
}

// The length must match exactly and letters must be lower case, the form Hex writes.
bool ReadHex(const std::string& text, size_t digits, uint64_t& value) {
    if (text.size() != digits) return false;
    value = 0;
    for (char c : text) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return false;
        value = value << 4 | static_cast<uint64_t>(digit);
    }
    return true;
}

bool ReadCents(const std::string& text, Cents& cents) {
    // A statement balance the Balance Checkbook entry could hold.
    const uint64_t limit = 999999999;
    // The sign is taken off first, so "-12345" is read as 12345 and negated; a lone "-" leaves an
    // empty text, which ReadUnsigned refuses.
    bool negative = !text.empty() && text[0] == '-';
    uint64_t value;
    if (!ReadUnsigned(negative ? text.substr(1) : text, limit, value)) return false;
    cents = negative ? -static_cast<Cents>(value) : static_cast<Cents>(value);
    return true;
}

// The length is tested first, so the date function sees eight characters or is not called.
bool IsDateKey(const std::string& text) { return text.size() == 8 && DayOfYearOfKey(text.c_str()) != 0; }

bool ReadDoneAt(const std::string& text) {
    // yyyy-mm-dd hh:mm:ss
    static const char pattern[] = "dddd-dd-dd dd:dd:dd";
    if (text.size() != sizeof pattern - 1) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        bool digit = text[i] >= '0' && text[i] <= '9';
        // A "d" in the pattern stands for any digit; every other character must match itself.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

// Reads the typed parts of one row and keeps the reason for a failure in error. Count has to
// succeed before Ref or Statement, because they index the fields without checking how many there
// are. The fields are held by reference, so the reader must not outlive its row.
struct RowReader {
    const std::vector<std::string>& fields;
    std::string error;

    bool Count(size_t wanted) {
        if (fields.size() == wanted) return true;
        error = "\"" + fields[0] + "\" has " + std::to_string(fields.size()) + " fields, " +
                std::to_string(wanted) + " expected";
        return false;
    }
    bool Ref(RecordRef& ref) {
        uint64_t position, fingerprint;
        if (!ReadUnsigned(fields[1], 99999999, position)) return Fail("the record's position is not a number");
        if (!IsDateKey(fields[2])) return Fail("the record's date is not a date");
        if (!ReadHex(fields[3], 16, fingerprint)) return Fail("the record's check value is not 16 hex digits");
        // Set only after all three fields were accepted, so a bad row leaves ref unchanged.
        ref.position = static_cast<size_t>(position);
        ref.dateKey = fields[2];
        ref.fingerprint = fingerprint;
        return true;
    }
    bool Statement(StatementFigures& statement) {
        if (!IsDateKey(fields[1])) return Fail("the statement date is not a date");
        if (!ReadCents(fields[2], statement.ending)) return Fail("the ending balance is not a number of cents");
        statement.dateKey = fields[1];
        return true;
    }
    bool Fail(const char* text) {
        error = text;
        return false;
    }
};
}  // namespace

ReconcileRows EncodeReconcileRows(const ReconcileState& state) {
    ReconcileRows rows;
    // Ticks belong to the kept statement, so without one they are not written either.
    if (state.later.kept) {
        const ReconcileLater& later = state.later;
        rows.push_back({LaterRow, later.statement.dateKey, std::to_string(later.statement.ending),
                        later.showLater ? "1" : "0"});
        for (const RecordRef& ref : later.ticks) rows.push_back(RefFields(TickRow, ref));
    }
    for (const ReconcileDone& done : state.history) {
        // The count goes ahead of the marks, so the decoder can tell when some are missing.
        rows.push_back({DoneRow, done.statement.dateKey, std::to_string(done.statement.ending),
                        std::to_string(done.marks.size()), done.doneAt});
        for (const ReconcileMark& mark : done.marks) {
            std::vector<std::string> fields = RefFields(MarkRow, mark.record);
            // Two bytes become four digits, the first byte in front: 0x20 and 0x58 give "2058".
            fields.push_back(Hex(static_cast<uint64_t>(mark.before[0]) << 8 | mark.before[1], 4));
            rows.push_back(fields);
        }
    }
    return rows;
}

ReconcileRowsDecoded DecodeReconcileRows(const ReconcileRows& rows, size_t firstLine) {
    ReconcileRowsDecoded result;
    ReconcileState& state = result.state;
    size_t marksDue = 0;  // marks the last "reconciled" row announced and not yet read
    bool inLater = false;
    auto fail = [&](size_t index, const std::string& text) {
        result.message = "line " + std::to_string(firstLine + index) + ": " + text;
        return result;
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::vector<std::string>& fields = rows[i];
        // Must come before the kind is read from fields[0].
        if (fields.empty()) return fail(i, "an empty row");
        RowReader row{fields, {}};
        const std::string& kind = fields[0];
        if (kind == MarkRow) {
            ReconcileMark mark;
            uint64_t before;
            // This also catches a surplus: after a count of 2, a third mark is refused.
            if (!marksDue) return fail(i, "a marked record outside a reconciliation's count");
            if (!row.Count(5) || !row.Ref(mark.record)) return fail(i, row.error);
            if (!ReadHex(fields[4], 4, before)) return fail(i, "the mark's earlier bytes are not 4 hex digits");
            mark.before[0] = static_cast<unsigned char>(before >> 8);
            mark.before[1] = static_cast<unsigned char>(before & 0xff);
            // An 'R' in first place is itself a reconciliation mark, so it cannot be what stood
            // there before one.
            if (mark.before[0] == 'R') return fail(i, "the mark's earlier bytes are a mark already");
            // The history has an entry here, because marksDue becomes non-zero only after a
            // "reconciled" row was added.
            state.history.back().marks.push_back(mark);
            --marksDue;
            continue;
        }
        // Any other row ends the marks too early: with a count of 3 and two marks read, the
        // message says 1 is missing.
        if (marksDue) return fail(i, std::to_string(marksDue) + " marked records missing before this row");
        if (kind == TickRow) {
            RecordRef ref;
            // A "reconciled" row clears inLater, so ticks are accepted only directly after the
            // kept statement.
            if (!inLater) return fail(i, "a tick outside the kept statement");
            if (!row.Count(4) || !row.Ref(ref)) return fail(i, row.error);
            state.later.ticks.push_back(ref);
        } else if (kind == LaterRow) {
            // At most one statement is kept, and it must stand before the history, the order the
            // encoder writes.
            if (state.later.kept) return fail(i, "a second kept statement");
            if (!state.history.empty()) return fail(i, "the kept statement after the reconciliations");
            if (!row.Count(4) || !row.Statement(state.later.statement)) return fail(i, row.error);
            if (fields[3] != "0" && fields[3] != "1") return fail(i, "\"show later\" is neither 0 nor 1");
            state.later.kept = true;
            state.later.showLater = fields[3] == "1";
            inLater = true;
        } else if (kind == DoneRow) {
            ReconcileDone done;
            uint64_t count;
            if (!row.Count(5) || !row.Statement(done.statement)) return fail(i, row.error);
            if (!ReadUnsigned(fields[3], 99999999, count)) return fail(i, "the count is not a number");
            if (!ReadDoneAt(fields[4])) return fail(i, "the time it was done is not yyyy-mm-dd hh:mm:ss");
            done.doneAt = fields[4];
            state.history.push_back(done);
            // A count of 0 is allowed; the next row must then be something other than a mark.
            marksDue = static_cast<size_t>(count);
            inLater = false;
        } else {
            // The unknown name is cut to 20 characters to keep the message short.
            return fail(i, "unknown row \"" + kind.substr(0, 20) + "\"");
        }
    }
    if (marksDue) return fail(rows.size(), std::to_string(marksDue) + " marked records missing at the end");
    result.ok = true;
    return result;
}

std::string EncodeReconcileFile(const ReconcileState& state) {
    return EncodeAdditionFile(ReconcileFileKind, ReconcileFileVersion, EncodeReconcileRows(state));
}

// A fault in the file around the rows is reported with its own text and an empty state; only a
// whole file gets its rows decoded.
ReconcileRowsDecoded DecodeReconcileFile(const std::string& bytes) {
    AdditionDecoded file = DecodeAdditionFile(ReconcileFileKind, ReconcileFileVersion, bytes);
    if (!file.ok) {
        ReconcileRowsDecoded refused;
        refused.message = file.problem;
        return refused;
    }
    return DecodeReconcileRows(file.rows, 2);
}
