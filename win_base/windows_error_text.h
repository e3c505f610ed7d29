#pragma once
// Windows' own words for an error code, for the messages that name a cause.
#include <windows.h>

#include <string>

// In UTF-8 (it stands beside paths), without the line break Windows ends it
// with; empty when Windows has no text for the code.
std::string WindowsErrorWords(DWORD error);
