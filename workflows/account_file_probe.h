#pragma once
// Silent looks at account files, for choosing names and building lists.

// Whether the file exists and starts with the account marker, or exists and
// cannot be read (then it may be one).
bool LooksLikeAccountFile(const char* path);
// Whether the file can be opened for reading right now (no message).
bool CanOpenQuietly(const char* path);
