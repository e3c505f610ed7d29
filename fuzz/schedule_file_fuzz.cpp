// Any rows as a "schedule" file's: refused with a line named, or read whole;
// what was read, written again and re-read, gives the same rows.  The rows
// come straight from the bytes (lines and tabs), past the file's check value,
// so the fuzzer reaches the row reader.
#include <cstdlib>
#include <string>

#include "storage/addition_file.h"
#include "storage/schedule_file.h"

namespace {
AdditionRows RowsOf(const std::string& bytes) {
    AdditionRows rows;
    AdditionRow row(1);
    for (char c : bytes) {
        if (c == '\n') {
            rows.push_back(row);
            row.assign(1, std::string());
        } else if (c == '\t') {
            row.emplace_back();
        } else {
            row.back() += c;
        }
    }
    if (row.size() > 1 || !row[0].empty()) rows.push_back(row);
    return rows;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    ScheduleBookDecoded decoded = ScheduleBookFromRows(RowsOf(bytes));
    if (!decoded.ok) {
        if (decoded.problem.compare(0, 5, "line ") != 0) std::abort();
        return 0;
    }
    AdditionRows written = ScheduleBookRows(decoded.book);
    AdditionDecoded file = DecodeAdditionFile(ScheduleFileKind, ScheduleFileVersion,
                                              EncodeAdditionFile(ScheduleFileKind, ScheduleFileVersion, written));
    if (!file.ok || file.rows != written) std::abort();
    ScheduleBookDecoded again = ScheduleBookFromRows(file.rows);
    if (!again.ok || ScheduleBookRows(again.book) != written) std::abort();
    return 0;
}
