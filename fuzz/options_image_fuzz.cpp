// Any bytes as "Options.dta" and as its last good copy (the input split at
// its first byte), through what start-up makes of them: a valid record whose
// recent path is empty or a plain file name inside the data folder, a
// password part only as a writer leaves it, and no password set without the
// start saying so unless the bytes themselves show none.
#include <cstdlib>
#include <cstring>
#include <string>

#include "storage/options_recovery.h"

namespace {
bool AllZero(const unsigned char* bytes, size_t size) {
    for (size_t i = 0; i < size; ++i)
        if (bytes[i]) return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    static const char folder[] = "F:\\Tillory\\CKdata\\";
    const uint32_t rounds = 600000;
    const unsigned char* fileBytes = data + (size ? 1 : 0);
    size_t rest = size ? size - 1 : 0;
    size_t fileSize = size ? rest * data[0] / 255 : 0;
    const unsigned char* copyBytes = fileBytes + fileSize;
    size_t copySize = rest - fileSize;

    DecodedOptions file = DecodeOptionsImage(fileBytes, fileSize, folder, rounds);
    DecodedOptions copy = DecodeOptionsImage(copyBytes, copySize, folder, rounds);
    OptionsStart start = ChooseOptionsStart(false, file, NeedsLastGoodCopy(false, file) ? copy : DecodedOptions());
    const OptionsRecord& record = start.record;
    if (!IsValidOptionsRecord(record)) std::abort();
    if (start.oldPassword.size() > 8) std::abort();
    if (!start.oldForm && !start.oldPassword.empty()) std::abort();
    if (!IsVerifierWellFormed(record.passwordVerifier, rounds)) std::abort();
    // No password, said nowhere: only from a file that shows none.
    bool noPassword = AllZero(reinterpret_cast<const unsigned char*>(&record.passwordVerifier),
                              sizeof record.passwordVerifier) &&
                      start.oldPassword.empty();
    if (noPassword && !start.passwordLost) {
        const unsigned char* bytes = start.fromLastGood || start.passwordFromLastGood ? copyBytes : fileBytes;
        size_t length = start.fromLastGood || start.passwordFromLastGood ? copySize : fileSize;
        const size_t at = offsetof(OptionsRecord, password);
        bool shown = (length == OptionsOldFormSize || length == sizeof(OptionsRecord)) &&
                     (length == OptionsOldFormSize || AllZero(bytes + at, length - at));
        if (!shown) std::abort();
    }
    if (start.passwordLost &&
        OptionsStartText(start, "Options.dta").find("If a password was set") == std::string::npos)
        std::abort();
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
    OptionsRecord stored = record;
    ScrambleMostRecent(stored.mostRecent);
    if (!UnscrambleMostRecent(stored.mostRecent) || std::memcmp(stored.mostRecent, record.mostRecent, 772) != 0)
        std::abort();
    return 0;
}
