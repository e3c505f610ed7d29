#pragma once
// "Options.dta": loaded once at start-up, written when a setting changes, when the
// password changes and when the main window is destroyed; every successful write
// is followed by the last good copy "Options.bak".
#include <vector>

#include "storage/options_record.h"
#include "storage/outcome.h"

class OPTIONS_INIT;
OPTIONS_INIT& Options();       // the process-wide object
OptionsRecord& OptionsData();  // its record, read and written in place

// Each call below leaves in said what its caller shows, in order.
// False when the file exists but cannot be read now: the program must not
// start then, nor write the file.
bool ReadOptions(const char* optionsFilePath, const char* dataFolderPath, std::vector<Outcome>& said);
// accountPath: the open account, kept as the most recent one.
void WriteOptions(const char* accountPath, std::vector<Outcome>& said);  // at exit
// After a command: writes "Options.dta" when a setting changed since the last
// write attempt.  A failed write is said once, until a write works again.
void WriteChangedOptions(const char* accountPath, std::vector<Outcome>& said);
// In memory only; false when no verifier could be made (nothing changed).
bool SetPasswordVerifier(const char* text);
// Sets the verifier and writes "Options.dta" at once; false, with the old
// password still in force in memory and on disk, when either failed.
bool WritePasswordVerifier(const char* text, std::vector<Outcome>& said);
// A password that matches only the last good copy's check value puts that
// value back in the file.
bool CheckPassword(const char* text, std::vector<Outcome>& said);
bool HasPasswordSet();
void NoteShowState(unsigned sizeType);
