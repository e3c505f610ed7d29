#pragma once
// The account-info side file: seven texts beside each account file.
#include <string>

#include "storage/kept_original.h"

constexpr int AcctInfoStringCount = 7;  // index i belongs to dialog control 2320 + i

// The seven texts of one account's side file.
struct AcctInfoTexts {
    std::string strings[AcctInfoStringCount];
    // The side file could not be read: its texts are not known, and no save
    // writes over it until the user enters texts.
    bool unknown = false;
};

// The account path with "I" before its last four characters
// ("...\CHECK1.CKB" -> "...\CHECK1I.CKB").
std::string SideFilePath(const std::string& accountPath);

// What loading the side file found: for the one message at open.
struct AcctInfoLoad {
    bool damaged = false;  // the file could not be read in full
    int textsRead = 0;     // damaged: the texts read in full, from the first
    KeptOriginal kept;     // damaged: where the file as it was went
};

// Replaces the texts with the side file of that account; a missing
// side file is written afresh.  A damaged one is first kept as it was in
// CKdata\Backup, then rewritten from the texts read in full; when it cannot
// be kept it is left as it is.  A side file left as it is (that one, or one
// held by another program after a moment's wait) keeps its texts unknown: no
// save writes over it until the user enters texts.  Never shows anything.
AcctInfoLoad LoadAcctInfo(const char* accountPath, AcctInfoTexts& texts);
// Writes the side file of that account from the texts; silent on failure.
// Returns whether it was written (callers may ignore it).
bool SaveAcctInfo(const char* accountPath, const AcctInfoTexts& texts);
