#pragma once
// "Options.dta": loaded once at start-up, written once when the main window is destroyed.
#include "storage/options_record.h"

class OPTIONS_INIT;
OPTIONS_INIT& Options();          // the process-wide object
OptionsRecord& OptionsData();     // its record, read and written in place

void LoadOptions(const char* optionsFilePath, const char* dataFolderPath);
void SaveOptions();
void SetPasswordVerifier(const char* text);
bool VerifyPassword(const char* text);
bool HasPasswordSet();
void NoteShowState(unsigned sizeType);
