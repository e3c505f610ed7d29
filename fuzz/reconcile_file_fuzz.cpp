// Any bytes as the "reconcile" file: refused with a message or read whole;
// what was read, written again and re-read, gives the same rows.  The same
// bytes split into rows at line feeds and fields at tabs reach the row
// reader directly, past the file's check value.
#include <cstdlib>
#include <string>

#include "storage/reconcile_state.h"

namespace {
void CheckRoundTrip(const ReconcileRowsDecoded& decoded) {
    if (!decoded.ok) {
        if (decoded.message.empty()) std::abort();
        return;
    }
    ReconcileRows rows = EncodeReconcileRows(decoded.state);
    ReconcileRowsDecoded again = DecodeReconcileRows(rows, 2);
    if (!again.ok || EncodeReconcileRows(again.state) != rows) std::abort();
    ReconcileRowsDecoded file = DecodeReconcileFile(EncodeReconcileFile(decoded.state));
    if (!file.ok || EncodeReconcileRows(file.state) != rows) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(DecodeReconcileFile(bytes));

    ReconcileRows rows;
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
    if (!bytes.empty()) rows.push_back(row);
    CheckRoundTrip(DecodeReconcileRows(rows, 2));
    return 0;
}
