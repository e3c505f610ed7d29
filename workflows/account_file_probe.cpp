/*
 * Peeks at files without showing a message, through a read-only open that tolerates other readers
 * and writers. The two answers can differ: a file locked by another program counts as a possible
 * account file but not as one that can be opened.
 */
#include "workflows/account_file_probe.h"

#include <windows.h>

#include "storage/account_data.h"
#include "win_base/wide_path.h"

bool LooksLikeAccountFile(const char* path) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetFileAttributesW(WidePath(path).c_str()) != INVALID_FILE_ATTRIBUTES;
    unsigned char first = 0;
    DWORD read = 0;
    BOOL ok = ReadFile(file, &first, 1, &read, nullptr);
    CloseHandle(file);
    // Reading an empty file succeeds with zero bytes, so the count is tested too.
    return ok && read == 1 && first == AccountFileMarker;
}

bool CanOpenQuietly(const char* path) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}
