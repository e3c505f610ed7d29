// Any bytes as an account file: accepted or refused, never read past the
// input, and every accepted text field ends inside its field.
#include <cstdlib>
#include <cstring>

#include "storage/account_image.h"

namespace {
struct Seen {
    size_t records = 0;
};
void Check(const TransRecord& record, void* context) {
    static_cast<Seen*>(context)->records++;
    if (strnlen(record.description, sizeof record.description) >= sizeof record.description) std::abort();
    if (strnlen(record.dateKey, sizeof record.dateKey) >= sizeof record.dateKey) std::abort();
    if (strnlen(record.number, sizeof record.number) >= sizeof record.number) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    ACCOUNTDATA header;
    Seen seen;
    bool accepted = DecodeAccountImage(data, size, header, Check, &seen);
    if (accepted) {
        if (size < 128 || data[0] != AccountFileMarker) std::abort();
        if (seen.records != (size - 128) / 128) std::abort();
        if (strnlen(header.accountName, sizeof header.accountName) >= sizeof header.accountName) std::abort();
    } else if (size >= 128 && data[0] == AccountFileMarker) {
        std::abort();
    }
    return 0;
}
