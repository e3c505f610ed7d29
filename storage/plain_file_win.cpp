/*
 * Reads the path's attributes; a path whose attributes cannot be read counts as no file, as a
 * folder does.
 */
#include "storage/plain_file_win.h"

#include <windows.h>

#include "win_base/wide_path.h"

bool IsPlainFile(const std::string& path) {
    DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}
