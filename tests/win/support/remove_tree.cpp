/*
 * Empties a folder depth first and then removes it; failures are passed over, so a file held open
 * stays behind with its parent folders.
 */
#include "win/support/remove_tree.h"

#include <windows.h>

#include "win_base/wide_path.h"

void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(WidePath(folder + "\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            std::string name = Utf8Text(data.cFileName, wcslen(data.cFileName));
            // Following "." would never end, and ".." would delete the parent's contents.
            if (name == "." || name == "..") continue;
            std::string full = folder + "\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                // DeleteFileW refuses a read-only file.
                SetFileAttributesW(WidePath(full).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(WidePath(full).c_str());
            }
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    RemoveDirectoryW(WidePath(folder).c_str());
}
