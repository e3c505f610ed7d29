#pragma once
// "Options.dta": loaded once at start-up, written when a setting changes, when the
// password changes and when the main window is destroyed; every successful write
// is followed by the last good copy "Options.bak".
#include "storage/options_record.h"

class OPTIONS_INIT;
OPTIONS_INIT& Options();       // the process-wide object
OptionsRecord& OptionsData();  // its record, read and written in place

// False (after the message) when the file exists but cannot be read now: the
// program must not start then, nor write the file.
bool LoadOptions(const char* optionsFilePath, const char* dataFolderPath);
void SaveOptions();
// After a command: writes "Options.dta" when a setting changed since the last
// write attempt.  A failed write is said once, until a write works again.
void SaveChangedOptions();
// In memory only; false when no verifier could be made (nothing changed).
bool SetPasswordVerifier(const char* text);
// Sets the verifier and writes "Options.dta" at once; false, with the old
// password still in force in memory and on disk, when either failed.
bool StorePasswordVerifier(const char* text);
bool VerifyPassword(const char* text);
bool HasPasswordSet();
void NoteShowState(unsigned sizeType);
