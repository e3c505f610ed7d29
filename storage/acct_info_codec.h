#pragma once
// The side file's content: a version header, then the seven texts, each scrambled.
#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/acct_info.h"
#include "storage/serializer.h"

extern const char* const AcctInfoVersionText;  // "VESKORAN"
constexpr int32_t AcctInfoVersionNumber = static_cast<int32_t>(0xEF11ABCDu);
extern const unsigned char AcctInfoKey[9];

void EncodeInfoString(std::string& text);
void DecodeInfoString(std::string& text);

void SerializeAcctInfo(ISerializer& out, const std::string (&strings)[AcctInfoStringCount]);
// Throws ExceptionsAcctInfoCreditCard 0/1 for a wrong header, the
// deserializer's exceptions for a short or damaged file.  Strings read before
// a failure stay in place.
void DeSerializeAcctInfo(IDeSerializer& in, std::string (&strings)[AcctInfoStringCount]);

// Reads a whole side-file image the way LoadSaved does: true when every value
// was read; otherwise the strings hold what was read and the rest are empty.
bool DecodeAcctInfoImage(const void* data, size_t size, std::string (&strings)[AcctInfoStringCount]);
