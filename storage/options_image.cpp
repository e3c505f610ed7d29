/*
 * Turns the bytes of an options file into a checked record, and supplies the defaults and the
 * scrambling that the stored form needs. DecodeOptionsImage tells the two forms apart by size,
 * repairs bad fields one at a time, judges the password part and moves the recent path to the
 * current data folder. A bad field does not discard the rest; resets, damaged and passwordIntact
 * tell the caller what was lost. Both scrambling directions share OptionsKey, so changing it
 * garbles the text in files already stored.
 */
#include "storage/options_image.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>

const unsigned char OptionsKey[9] = {0x5C, 0x21, 0x9E, 0x47, 0xB3, 0x6A, 0x0D, 0xE8, 0x74};

namespace {
// Filler for the bytes after the stored terminator; any values will do.
unsigned char NextFiller() {
    // Kept between calls, so saving the same settings twice normally gives different bytes;
    // compare plain records, not files. The values returned run from 0 to 253.
    static uint32_t state = 0x2545F491u;
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<unsigned char>(state % 254);
}
}  // namespace

void SetDefaultOptions(OptionsRecord& record) {
    // Zero bytes already mean no recent account, no old password and no verifier, so those fields
    // are not set again below.
    std::memset(&record, 0, sizeof record);
    record.signature = -3;
    record.dateFormat = 0;
    record.showState = 1;
    record.exitShowState = 1;
    record.left = 0;
    record.top = 0;
    record.width = 800;
    record.height = 600;
}

bool IsUsableOptionsSize(size_t size) { return size == OptionsOldFormSize || size == sizeof(OptionsRecord); }

bool IsValidOptionsRecord(const OptionsRecord& r) {
    auto isState = [](int32_t s) { return s == 1 || s == 3; };
    return r.signature == -3 && r.dateFormat >= 0 && r.dateFormat <= 3 && isState(r.showState) &&
           isState(r.exitShowState);
}

void ScrambleMostRecent(char (&field)[OptionsPathSize]) {
    size_t i = 0;
    for (; i < OptionsPathSize; ++i) {
        // Tested before the subtraction, because the terminator is scrambled too. The key index
        // wraps at 8: byte 8 uses key byte 0 again, and the ninth key byte serves only the old
        // password.
        bool terminator = field[i] == '\0';
        field[i] = static_cast<char>(static_cast<unsigned char>(field[i]) - OptionsKey[i % 8]);
        if (terminator) {
            ++i;
            break;
        }
    }
    for (; i < OptionsPathSize; ++i) field[i] = static_cast<char>(NextFiller());
}

bool UnscrambleMostRecent(char (&field)[OptionsPathSize]) {
    size_t i = 0;
    for (; i < OptionsPathSize; ++i) {
        field[i] = static_cast<char>(static_cast<unsigned char>(field[i]) + OptionsKey[i % 8]);
        if (field[i] == '\0') break;
    }
    if (i == OptionsPathSize) {
        std::memset(field, 0, OptionsPathSize);
        return false;
    }
    std::memset(field + i, 0, OptionsPathSize - i);
    return true;
}

std::string UnscrambleOldPassword(const char (&field)[9]) {
    std::string plain;
    for (size_t i = 0; i < 9; ++i) {
        char c = static_cast<char>(static_cast<unsigned char>(field[i]) + OptionsKey[i]);
        if (c == '\0') break;
        plain += c;
    }
    if (plain.size() > 8) plain.resize(8);
    return plain;
}

bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name) {
        // The first test also catches a zero byte, which strchr would otherwise match against the
        // end of its own list.
        if (c < 32 || std::strchr("<>:\"/\\|?*", c)) return false;
    }
    // Device names open a device wherever they appear, with or without extension.
    std::string stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Compared in capitals and without trailing spaces, so "nul .txt" is refused as NUL. COM and
    // LPT are refused with a single digit; "COM10" passes.
    static const char* const devices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const char* d : devices)
        if (stem == d) return false;
    if (stem.size() == 4 && (stem.compare(0, 3, "COM") == 0 || stem.compare(0, 3, "LPT") == 0) && stem[3] >= '0' &&
        stem[3] <= '9')
        return false;
    return true;
}

void RebaseMostRecent(char (&field)[OptionsPathSize], const char* dataFolderPath) {
    size_t length = strnlen(field, OptionsPathSize);
    if (length == 0) return;
    std::string text(field, length);
    size_t cut = text.find_last_of("\\/");
    std::string name = cut == std::string::npos ? text : text.substr(cut + 1);
    // The folder is joined as it comes, so it has to end in its separator: "E:\Data\" and
    // "D:\Old\Home.x" give "E:\Data\Home.x".
    std::string rebased = std::string(dataFolderPath) + name;
    std::memset(field, 0, OptionsPathSize);
    // The field is already zero here, so returning leaves no recent account. A result of exactly
    // OptionsPathSize characters is refused because its terminator would not fit.
    if (!IsPlainFileName(name) || rebased.size() >= OptionsPathSize) return;
    std::memcpy(field, rebased.data(), rebased.size());
}

namespace {
bool AllZero(const void* bytes, size_t size) {
    const unsigned char* b = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < size; ++i)
        if (b[i]) return false;
    return true;
}
bool IsShowState(int32_t s) { return s == 1 || s == 3; }
bool HasOldPasswordEnd(const char (&field)[9]) {
    // The sum is an int and must be cut back to a byte: 0xA4 + 0x5C is 0x100, which counts as zero
    // only after the cast.
    for (size_t i = 0; i < 9; ++i)
        if (static_cast<unsigned char>(static_cast<unsigned char>(field[i]) + OptionsKey[i]) == 0) return true;
    return false;
}
}  // namespace

DecodedOptions DecodeOptionsImage(const unsigned char* data, size_t size, const char* dataFolderPath,
                                  uint32_t newIterations) {
    DecodedOptions d;
    if (!IsUsableOptionsSize(size)) return d;
    OptionsRecord read;
    std::memset(&read, 0, sizeof read);
    std::memcpy(&read, data, size);
    OptionsRecord defaults;
    SetDefaultOptions(defaults);
    bool oldForm = size == OptionsOldFormSize;
    d.kind = oldForm ? OptionsImageKind::OldForm : OptionsImageKind::Current;
    d.damaged = read.signature != -3;
    read.signature = -3;
    if (read.dateFormat < 0 || read.dateFormat > 3) {
        read.dateFormat = defaults.dateFormat;
        d.resets.dateFormat = true;
    }
    if (!IsShowState(read.showState) || !IsShowState(read.exitShowState)) {
        if (!IsShowState(read.showState)) read.showState = defaults.showState;
        if (!IsShowState(read.exitShowState)) read.exitShowState = defaults.exitShowState;
        d.resets.windowState = true;
    }
    if (!UnscrambleMostRecent(read.mostRecent)) d.resets.mostRecent = true;
    d.damaged = d.damaged || d.resets.Any();
    if (oldForm) {
        // The older writer kept at most eight characters and their zero.  Nine
        // bytes with no zero (all zero bytes among them: a current-form file
        // cut at 813 bytes) are damage, not a password nobody could type.
        d.passwordIntact = HasOldPasswordEnd(read.password);
        if (d.passwordIntact) {
            d.oldPassword = UnscrambleOldPassword(read.password);
            std::memcpy(d.oldPasswordField, read.password, sizeof d.oldPasswordField);
        } else {
            d.damaged = true;
        }
    } else {
        // The older-form bytes are zero in this form.  A stray byte there
        // beside a whole check value is damage that leaves the value in force;
        // beside none it may be what is left of a password.
        bool oldBytesZero = AllZero(read.password, sizeof read.password);
        bool verifierSet = !AllZero(&read.passwordVerifier, sizeof read.passwordVerifier);
        d.passwordIntact =
            IsVerifierWellFormed(read.passwordVerifier, newIterations) && (oldBytesZero || verifierSet);
        if (!oldBytesZero) d.damaged = true;
        // Once cleared, the verifier looks the same as no password, so a caller must ask
        // passwordIntact to tell the two apart.
        if (!d.passwordIntact) {
            std::memset(&read.passwordVerifier, 0, sizeof read.passwordVerifier);
            d.damaged = true;
        }
    }
    std::memset(read.password, 0, sizeof read.password);
    d.storedRecent = read.mostRecent;
    RebaseMostRecent(read.mostRecent, dataFolderPath);
    d.record = read;
    return d;
}

bool IsAcceptedIterations(uint32_t stored, uint32_t newIterations) {
    // Widened to 64 bits so that doubling cannot overflow. With 100000 for new verifiers, stored
    // counts from 50000 to 200000 pass; zero is refused even when the half rounds down to 0.
    uint64_t written = newIterations;
    return stored > 0 && stored >= written / 2 && stored <= written * 2;
}

bool IsVerifierWellFormed(const PasswordVerifier& v, uint32_t newIterations) {
    if (AllZero(&v, sizeof v)) return true;
    return IsAcceptedIterations(v.iterations, newIterations) && !AllZero(v.salt, sizeof v.salt) &&
           !AllZero(v.digest, sizeof v.digest);
}
