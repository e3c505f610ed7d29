#pragma once
// The cause of a failed save from the error Windows gave, with a look at the
// disk where the code alone does not tell (a missing folder or one that is a
// file; a refused file that another program holds).
#include <windows.h>

#include <string>

#include "storage/save_failure.h"

SaveFailure SaveFailureOf(DWORD error, const std::string& path);
// The message for a save of path that failed with error.
std::string SaveFailureMessage(DWORD error, const std::string& path);
