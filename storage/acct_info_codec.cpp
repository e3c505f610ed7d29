/*
 * Turns the account-info texts into the bytes of their side file and back, and derives that file's
 * path. Writing puts the version header first, then each text scrambled with a repeating key.
 * Reading expects the same order and comes in two forms: a strict one that throws at the first
 * mismatch, and a tolerant one that salvages the leading texts of a damaged image and reports how
 * many it got.
 */
#include "storage/acct_info_codec.h"

#include <cstring>

#include "storage/errors.h"
#include "storage/log.h"

const char* const AcctInfoVersionText = "VESKORAN";
const unsigned char AcctInfoKey[9] = {0x3B, 0xA7, 0x15, 0xC9, 0x62, 0x0E, 0xD4, 0x81, 0x5F};

std::string SideFilePath(const std::string& accountPath) {
    // A path under four characters has no full extension to step over, so the "I" goes at its
    // front.
    size_t at = accountPath.size() >= 4 ? accountPath.size() - 4 : 0;
    std::string side = accountPath;
    side.insert(at, "I");
    return side;
}

// Subtracts the key byte by byte modulo 256, restarting at key index 0 for each text. "AA" (0x41
// 0x41) becomes 0x06 0x9A; the second byte wraps below zero, and adding 0xA7 back wraps it to
// 0x41.
void EncodeInfoString(std::string& text) {
    for (size_t p = 0; p < text.size(); ++p)
        text[p] = static_cast<char>(static_cast<unsigned char>(text[p]) - AcctInfoKey[p % 9]);
}

void DecodeInfoString(std::string& text) {
    for (size_t p = 0; p < text.size(); ++p)
        text[p] = static_cast<char>(static_cast<unsigned char>(text[p]) + AcctInfoKey[p % 9]);
}

void SerializeAcctInfo(ISerializer& out, const std::string (&strings)[AcctInfoStringCount]) {
    out.PutString(AcctInfoVersionText);
    out.PutLong(AcctInfoVersionNumber);
    for (const std::string& plain : strings) {
        // Scrambling works in place, so it is done on a copy and the caller's texts stay readable.
        std::string stored = plain;
        EncodeInfoString(stored);
        out.PutString(stored);
    }
}

void DeSerializeAcctInfo(IDeSerializer& in, std::string (&strings)[AcctInfoStringCount]) {
    std::string text = in.GetString();
    if (text != AcctInfoVersionText) {
        LogMessage("AcctInfoCreditCard::DeSerialize: VersionText is wrong");
        throw ExceptionsAcctInfoCreditCard(0);
    }
    int32_t number = in.GetLong();
    LogMessage("versionNumber %i  ms_VersionNumber %i", number, AcctInfoVersionNumber);
    if (number != AcctInfoVersionNumber) throw ExceptionsAcctInfoCreditCard(1);
    for (std::string& value : strings) {
        std::string stored = in.GetString();
        DecodeInfoString(stored);
        value = stored;
    }
}

namespace {
// The version text and number as stored: 16 bytes before the first text.
std::string StoredVersionHeader() {
    MemorySerializer out;
    out.PutString(AcctInfoVersionText);
    out.PutLong(AcctInfoVersionNumber);
    return out.Bytes();
}
}  // namespace

AcctInfoReading ReadAcctInfoImage(const void* data, size_t size, std::string (&strings)[AcctInfoStringCount]) {
    for (std::string& value : strings) value.clear();
    const std::string header = StoredVersionHeader();
    const auto* bytes = static_cast<const unsigned char*>(data);
    bool headerRight = size >= header.size() && std::memcmp(bytes, header.data(), header.size()) == 0;
    if (!headerRight) LogMessage("ReadAcctInfoImage: the version header is damaged");
    AcctInfoReading reading;
    // Leaving here also keeps the unsigned subtraction below from wrapping.
    if (size < header.size()) return reading;
    // The header's length is fixed, so the texts start at the same place
    // whatever a damaged byte in it says.
    MemoryDeSerializer in(bytes + header.size(), size - header.size());
    // Texts gather here first, so the caller's strings stay empty if the image is rejected further
    // down.
    std::string read[AcctInfoStringCount];
    int count = 0;
    try {
        // When GetString throws, count still holds the index of the failing text, which equals the
        // number read in full.
        for (; count < AcctInfoStringCount; ++count) {
            read[count] = in.GetString();
            DecodeInfoString(read[count]);
        }
    } catch (ExceptionBase& e) {
        LogMessage("ReadAcctInfoImage: text %i cannot be read", count);
        ErrorReporter reporter;
        e.ReportError(reporter);
    }
    // Position counts from the end of the header, so the header's size is added before comparing
    // with the whole image.
    bool endsWithTheTexts = count == AcctInfoStringCount && header.size() + in.Position() == size;
    if (count == AcctInfoStringCount && !endsWithTheTexts)
        LogMessage("ReadAcctInfoImage: %u bytes after the last text",
                   static_cast<unsigned>(size - header.size() - in.Position()));
    // Behind a damaged header only texts that account for every byte are trusted.
    if (!headerRight && !endsWithTheTexts) return reading;
    // With a right header, a short or overlong image still yields its texts, but is not whole.
    reading.whole = headerRight && endsWithTheTexts;
    reading.textsRead = count;
    for (int i = 0; i < count; ++i) strings[i] = read[i];
    return reading;
}

bool DecodeAcctInfoImage(const void* data, size_t size, std::string (&strings)[AcctInfoStringCount]) {
    // On false, strings may still hold the texts that were salvaged.
    return ReadAcctInfoImage(data, size, strings).whole;
}
