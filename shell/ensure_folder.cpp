#include "shell/ensure_folder.h"

#include <windows.h>

#include "win_base/wide_path.h"

void EnsureFolder(const char* path) {
    std::wstring wide = WidePath(path);
    DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // A failure (read-only medium, a plain file in the way) shows later,
        // when the files inside cannot be opened.
        CreateDirectoryW(wide.c_str(), nullptr);
    }
}
