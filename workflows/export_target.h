#pragma once
// Where an export may be written, and the writing itself.
#include <string>

// The text shown when an export is aimed inside CKdata or CKoptions.
extern const char* const ExportInsideProgramFoldersText;

// True when path (as the save dialog gives it) names a file inside the data
// or the options folder, whatever the case, short names or "..".
bool IsInsideProgramFolders(const std::string& path);

// Writes text to path through a temporary beside it, so a failure leaves
// the file that was there; false when it could not be written.
bool WriteExportFile(const std::string& path, const std::string& text);
