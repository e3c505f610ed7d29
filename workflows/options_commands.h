#pragma once
// "Options.dta" as the commands use it: storage reads and writes the file,
// and what it has to say is shown here.

// False (after the message) when the file exists but cannot be read now: the
// program must not start then, nor write the file.
bool LoadOptions(const char* optionsFilePath, const char* dataFolderPath);
// accountPath: the open account's, kept as the most recent one.
void SaveOptions(const char* accountPath);
// After a command: writes "Options.dta" when a setting changed since the last
// write attempt.  A failed write is said once, until a write works again.
void SaveChangedOptions(const char* accountPath);
// Sets the verifier and writes "Options.dta" at once; false, with the old
// password still in force in memory and on disk, when either failed.
bool StorePasswordVerifier(const char* text);
// A password that matches only the last good copy's check value puts that
// value back in the file.
bool VerifyPassword(const char* text);
