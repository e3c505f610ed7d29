/*
 * Lists the entries of a folder that match a pattern, leaving out directories, in the order
 * Windows returns them.
 */
#include "storage/folder_files_win.h"

#include <windows.h>

#include <cwchar>

#include "win_base/wide_path.h"

std::vector<std::string> FileNamesIn(const std::string& folder, const char* pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WidePath(folder + pattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already filled in the first entry, so it is handled before the next is
    // asked for.
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(Utf8Text(found.cFileName, wcslen(found.cFileName)));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}
