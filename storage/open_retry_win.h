#pragma once
// Opening a file that another program (a virus scanner, a sync or backup
// tool) may hold for a moment without sharing.
#include <windows.h>

#include <string>

// CreateFile with OPEN_EXISTING, tried again for about a second and a half
// while the file is held; INVALID_HANDLE_VALUE with GetLastError set otherwise.
HANDLE OpenExistingRetrying(const char* path, DWORD access, DWORD share);
// The errors of a file that exists but is held by someone else right now.
bool IsSharingError(DWORD error);
// 0 when path can be opened for deletion, as replacing it needs, beside
// anyone who shares everything; otherwise the error that refused it.
DWORD DeleteOpenError(const std::string& path);
