/*
 * Sorts a Windows error code into a cause and builds the message for it. Most codes map straight
 * to a cause; a path that is not found and a refused access are settled by looking at the disk as
 * it is now. Those looks can change the thread's last error, so the code arrives as a parameter.
 */
#include "storage/save_failure_win.h"

#include <cstdio>

#include "storage/open_retry_win.h"
#include "win_base/wide_path.h"

namespace {
bool IsPlainFile(const std::string& path) {
    DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Replacing a file needs it opened for deletion: a program that holds it
// without sharing that refuses, where the replace itself only says "access denied".
bool HeldByAnotherProgram(const std::string& path) {
    HANDLE file =
        CreateFileW(WidePath(path).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        CloseHandle(file);
        return false;
    }
    // Failing to open for another reason, such as missing rights, does not count as held, and the
    // cause then stays access denied.
    return IsSharingError(GetLastError());
}

std::string WindowsText(DWORD error) {
    wchar_t text[512] = {};
    // System texts may hold placeholders like %1, and no arguments are given for them, so they are
    // left unexpanded. A code without a text returns length 0, and the result is then just "(error
    // N)".
    DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
                                  text, 512, nullptr);
    std::string said = Utf8Text(text, length);  // beside paths, in UTF-8
    while (!said.empty() && (said.back() == '\n' || said.back() == '\r' || said.back() == ' ')) said.pop_back();
    char code[32];
    std::snprintf(code, sizeof code, "(error %lu)", error);
    return said.empty() ? code : said + " " + code;
}
}  // namespace

SaveFailure SaveFailureOf(DWORD error, const std::string& path) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return SaveFailure::DiskFull;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return SaveFailure::FileInUse;
    case ERROR_WRITE_PROTECT: return SaveFailure::WriteProtected;
    case ERROR_NOT_READY:
    case ERROR_INVALID_DRIVE:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case ERROR_BAD_NETPATH:
    case ERROR_NETNAME_DELETED: return SaveFailure::DriveGone;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_DIRECTORY: {
        // For C:\A\B.CKB this looks at C:\A: if a plain file has that name, the folder cannot
        // exist. A path without a backslash counts as a missing drive or folder.
        size_t slash = path.find_last_of('\\');
        bool folderIsAFile = slash != std::string::npos && IsPlainFile(path.substr(0, slash));
        return folderIsAFile ? SaveFailure::FolderIsAFile : SaveFailure::DriveGone;
    }
    case ERROR_ACCESS_DENIED:
        return HeldByAnotherProgram(path) ? SaveFailure::FileInUse : SaveFailure::AccessDenied;
    }
    return SaveFailure::Other;
}

std::string SaveFailureMessage(DWORD error, const std::string& path) {
    return SaveFailureText(SaveFailureOf(error, path), path, WindowsText(error));
}
