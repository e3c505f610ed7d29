// Any bytes as an account file, through the decoder the program loads with:
// accepted or refused, never read past the input; an accepted file gives a
// register of sound records in date order, every text field ended inside it,
// and sets the others aside, every stored record kept once.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/register.h"
#include "core/register_order.h"
#include "storage/account_image.h"

namespace {
void Check(const TransRecord& record) {
    if (strnlen(record.description, sizeof record.description) >= sizeof record.description) std::abort();
    if (strnlen(record.dateKey, sizeof record.dateKey) >= sizeof record.dateKey) std::abort();
    if (strnlen(record.number, sizeof record.number) >= sizeof record.number) std::abort();
    if (!HasStorableAmounts(record) || !HasStorableDate(record)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    ACCOUNTDATA header;
    Register reg;
    AccountImageVerdict verdict = DecodeAccountImage(data, size, header, reg);
    bool looksLikeAccount = size >= 128 && data[0] == AccountFileMarker;
    if (verdict == AccountImageVerdict::NotAccount) {
        if (looksLikeAccount) std::abort();
        if (reg.Count() != 0) std::abort();
        return 0;
    }
    if (!looksLikeAccount) std::abort();
    size_t stored = (size - 128) / 128;
    size_t shown = stored - reg.setAside.size();
    if (reg.setAside.size() > stored || reg.Count() != (shown ? shown : 1)) std::abort();
    if (strnlen(header.accountName, sizeof header.accountName) >= sizeof header.accountName) std::abort();
    size_t walked = 0;
    std::vector<std::string> kept, read;
    for (const TransNode* n = reg.head; n; n = n->next, ++walked) {
        Check(n->record);
        if (shown) kept.emplace_back(reinterpret_cast<const char*>(&n->record), sizeof n->record);
    }
    if (walked != reg.Count()) std::abort();
    if (!DatedRecordsInOrder(reg)) std::abort();
    for (const TransRecord& r : reg.setAside) {
        if (WhyNotShown(r) == SetAsideReason::None) std::abort();
        kept.emplace_back(reinterpret_cast<const char*>(&r), sizeof r);
    }
    // Every stored record is kept once, byte for byte: sorting moves records,
    // setting aside only takes them out of the list.
    for (size_t i = 0; i < stored; ++i)
        read.emplace_back(reinterpret_cast<const char*>(data + 128 * (i + 1)), 128);
    std::sort(kept.begin(), kept.end());
    std::sort(read.begin(), read.end());
    if (kept != read) std::abort();
    return 0;
}
