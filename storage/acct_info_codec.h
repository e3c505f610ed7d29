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

// How much of a side-file image could be read.
struct AcctInfoReading {
    bool whole = false;  // the version header, seven texts, and nothing after them
    int textsRead = 0;   // texts read in full, counted from the first
};
// Reads a whole side-file image text by text: the strings hold the texts read
// in full, the rest are empty.  Texts are read up to the first length that
// runs past the end; a damaged version header hides none of the texts when
// all seven follow it and end with the file.
AcctInfoReading ReadAcctInfoImage(const void* data, size_t size, std::string (&strings)[AcctInfoStringCount]);
// ReadAcctInfoImage(...).whole.
bool DecodeAcctInfoImage(const void* data, size_t size, std::string (&strings)[AcctInfoStringCount]);
