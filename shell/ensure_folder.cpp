#include "shell/ensure_folder.h"

#include <windows.h>

void EnsureFolder(const char* path) {
    DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // A failure (read-only medium, a plain file in the way) shows later,
        // when the files inside cannot be opened.
        CreateDirectoryA(path, nullptr);
    }
}
