// Any bytes as "Options.dta", through what start-up does with them: a fresh
// start only for no bytes at all; otherwise a valid record whose recent path
// is empty or a plain file name inside the data folder, and no password set
// only where the bytes themselves say there is none.
#include <cstdlib>
#include <cstring>
#include <string>

#include "storage/options_image.h"

namespace {
bool AllZero(const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (bytes[i]) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const char folder[] = "F:\\Tillory\\CKdata\\";
    OptionsRecord record;
    std::memset(&record, 0x5A, sizeof record);
    std::string password, stored;
    OptionsLoadKind kind = LoadOptionsImage(data, size, size > 0, folder, record, password, stored);
    if ((kind == OptionsLoadKind::Defaults) != (size == 0)) std::abort();
    if (!IsValidOptionsRecord(record)) std::abort();
    if (password.size() > 8) std::abort();
    if (kind != OptionsLoadKind::OldForm && !password.empty()) std::abort();
    if (!IsVerifierWellFormed(record.passwordVerifier) && record.passwordVerifier.iterations != 0xFFFFFFFFu)
        std::abort();
    // No password set (and none to convert): only from no bytes, or from a
    // whole file whose password fields are all zero.
    bool noPassword = AllZero(reinterpret_cast<const unsigned char*>(&record.passwordVerifier),
                              sizeof record.passwordVerifier) &&
                      password.empty();
    if (noPassword && size != 0) {
        const size_t at = offsetof(OptionsRecord, password);
        bool oldFormEmpty = size == OptionsOldFormSize && kind == OptionsLoadKind::OldForm;
        bool currentEmpty = size == sizeof(OptionsRecord) && AllZero(data + at, size - at);
        if (!oldFormEmpty && !currentEmpty) std::abort();
    }
    size_t length = strnlen(record.mostRecent, sizeof record.mostRecent);
    if (length >= sizeof record.mostRecent) std::abort();
    for (size_t i = length; i < sizeof record.mostRecent; ++i)
        if (record.mostRecent[i]) std::abort();
    for (char c : record.password)
        if (c) std::abort();
    if (length) {
        std::string recent(record.mostRecent, length);
        if (recent.compare(0, sizeof folder - 1, folder) != 0) std::abort();
        if (!IsPlainFileName(recent.substr(sizeof folder - 1))) std::abort();
    }
    // The stored form reads back to the same path.
    OptionsRecord copy = record;
    ScrambleMostRecent(copy.mostRecent);
    if (!UnscrambleMostRecent(copy.mostRecent) || std::memcmp(copy.mostRecent, record.mostRecent, 772) != 0)
        std::abort();
    return 0;
}
