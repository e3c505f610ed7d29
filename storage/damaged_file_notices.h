#pragma once
// The one message at open about a damaged file of the account: what could be
// read, and where the file as it was is kept.
#include <string>

#include "storage/kept_original.h"

extern const char* const TornRecordCaption;       // "Incomplete Transaction"
extern const char* const DamagedAcctInfoCaption;  // "Damaged Account Info"

// accountName is the name in the account's header, fileName its file's name.
std::string TornRecordNotice(const std::string& accountName, const std::string& fileName,
                             const KeptOriginal& kept);
// textsRead: the Account Info texts read in full, from the first (0 to 7).
std::string DamagedAcctInfoNotice(const std::string& accountName, const std::string& sideFileName, int textsRead,
                                  const KeptOriginal& kept);
