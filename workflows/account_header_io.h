#pragma once
// Reading and writing the 128-byte header of one account file on its own,
// with the same opening rules and messages as the account file itself.
#include "storage/account_data.h"

// Shows "Unable to open account %s." ("File Read Error") when the file cannot
// be opened, and answers false.  A shorter file gives what could be read.
bool ReadAccountHeader(const char* path, ACCOUNTDATA& header);
// Creates (or empties) the file and writes the header alone.  Shows the
// disk-space message ("Error Saving File") when the file cannot be created.
bool WriteAccountHeader(const char* path, const ACCOUNTDATA& header);
// Whether the file exists and starts with the account marker, or exists and
// cannot be read (then it may be one); silent.
bool LooksLikeAccountFile(const char* path);
