// Any bytes as an account file, through the decoder the program loads with:
// accepted or refused, never read past the input; an accepted file gives a
// register of sound records in date order, every text field ended inside it.
#include <cstdlib>
#include <cstring>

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
    if (verdict == AccountImageVerdict::Damaged) {
        if (reg.Count() != 0 || reg.head) std::abort();
        return 0;
    }
    size_t stored = (size - 128) / 128;
    if (reg.Count() != (stored ? stored : 1)) std::abort();
    if (strnlen(header.accountName, sizeof header.accountName) >= sizeof header.accountName) std::abort();
    size_t walked = 0;
    double payments = 0.0, storedPayments = 0.0;
    for (const TransNode* n = reg.head; n; n = n->next, ++walked) {
        Check(n->record);
        payments += n->record.payment;
    }
    if (walked != reg.Count()) std::abort();
    if (!DatedRecordsInOrder(reg)) std::abort();
    // Sorting moves records, it never loses or invents one; loading only
    // brings each amount to the cents it is shown with.
    for (size_t i = 0; i < stored; ++i) {
        TransRecord record;
        std::memcpy(&record, data + 128 * (i + 1), sizeof record);
        RoundAmountsAsShown(record);
        storedPayments += record.payment;
    }
    if (stored && payments != storedPayments && std::abs(payments - storedPayments) > 1e-6 * (1 + storedPayments))
        std::abort();
    return 0;
}
