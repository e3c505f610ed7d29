#pragma once
// Why a save failed, as far as Windows tells, and the message that says so.
#include <string>

enum class SaveFailure { DiskFull, FileInUse, WriteProtected, DriveGone, FolderIsAFile, AccessDenied, Other };

// The message for a failed save of the file at path (a full Windows path).
// windowsText is Windows' own description of the error: only a cause without
// a text of its own shows it.
std::string SaveFailureText(SaveFailure cause, const std::string& path, const std::string& windowsText);

// The full-drive message, and the caption of every save failure.
extern const char* const SaveErrorText;
extern const char* const SaveErrorCaption;
