// Any bytes as "Options.dta": refused, or a valid record whose recent path is
// either empty or a plain file name inside the data folder.
#include <cstdlib>
#include <cstring>
#include <string>

#include "storage/options_image.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const char folder[] = "F:\\Tillory\\CKdata\\";
    OptionsRecord record;
    SetDefaultOptions(record);
    std::string password, stored;
    OptionsImageKind kind = DecodeOptionsImage(data, size, folder, record, password, stored);
    if (kind == OptionsImageKind::Unusable) return 0;
    if (!IsValidOptionsRecord(record)) std::abort();
    if (password.size() > 8) std::abort();
    if (kind == OptionsImageKind::Current && !password.empty()) std::abort();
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
