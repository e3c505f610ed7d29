/*
 * Converts the seven account-info texts to and from their stored form: a version text, a version
 * number, then each text shifted bytewise by a repeating key. Writer and reader must keep the same
 * order, and changing the version values or the key makes existing side files unreadable.
 */
#include "storage/acct_info_codec.h"

#include "storage/errors.h"
#include "storage/log.h"

const char* const AcctInfoVersionText = "VESKORAN";
const unsigned char AcctInfoKey[9] = {0x3B, 0xA7, 0x15, 0xC9, 0x62, 0x0E, 0xD4, 0x81, 0x5F};

std::string g_AcctInfoStrings[AcctInfoStringCount];

std::string SideFilePath(const std::string& accountPath) {
    // A path shorter than four characters gets the "I" at its front.
    size_t at = accountPath.size() >= 4 ? accountPath.size() - 4 : 0;
    std::string side = accountPath;
    side.insert(at, "I");
    return side;
}

// Subtraction wraps within a byte: 0x20 - 0x3B gives 0xE5, and decoding adds 0x3B to return to
// 0x20. A stored text can therefore contain zero bytes.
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

// On false, texts decoded before the failure are kept and the rest are empty, because all are
// cleared first. Exceptions from reading do not reach the caller.
bool DecodeAcctInfoImage(const void* data, size_t size, std::string (&strings)[AcctInfoStringCount]) {
    for (std::string& value : strings) value.clear();
    MemoryDeSerializer in(data, size);
    try {
        DeSerializeAcctInfo(in, strings);
        return true;
    } catch (ExceptionBase& e) {
        ErrorReporter reporter;
        e.ReportError(reporter);
    } catch (...) {}
    return false;
}
