#include "storage/account_backup.h"

#include <windows.h>

#include "core/dates.h"
#include "storage/acct_info.h"
#include "storage/log.h"
#include "storage/read_only_media.h"
#include "win_base/message_box.h"
#include "win_base/wide_path.h"

const char* const BackupFailedText =
    "Tillory could not make today's backup copy of this account in CKdata\\Backup.\n"
    "The account file itself is not affected; Tillory tries the copy again at the next save.";
const char* const BackupFailedCaption = "Backup";

namespace {
const char* const BackupFolderName = "Backup";
bool g_failureTold = false;

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsFile(const std::string& path) {
    DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool EnsureBackupFolder(const std::string& folder) {
    std::string bare = folder.substr(0, folder.size() - 1);
    DWORD attributes = GetFileAttributesW(WidePath(bare).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryW(WidePath(bare).c_str(), nullptr) != 0;
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WidePath(folder + "*.CKB").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(Utf8Text(found.cFileName, wcslen(found.cFileName)));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

bool CopyOne(const std::string& from, const std::string& to) {
    SetFileAttributesW(WidePath(to).c_str(), FILE_ATTRIBUTE_NORMAL);  // an old copy made read-only
    if (CopyFileW(WidePath(from).c_str(), WidePath(to).c_str(), FALSE)) return true;
    LogMessage("Backup: copying %s to %s failed: error %i", from.c_str(), to.c_str(),
               static_cast<int>(GetLastError()));
    DeleteFileW(WidePath(to).c_str());
    return false;
}

void RemoveOldBackups(const std::string& folder, const std::string& accountFileName) {
    for (const std::string& name : BackupsBeyondLimit(accountFileName, FileNamesIn(folder))) {
        std::string path = folder + name;
        if (!DeleteFileW(WidePath(path).c_str()))
            LogMessage("Backup: removing %s failed: error %i", path.c_str(), static_cast<int>(GetLastError()));
        DeleteFileW(WidePath(SideFilePath(path)).c_str());
    }
}

std::string TodaysBackupPath(const std::string& accountPath) {
    std::string name = BackupFileName(FileNameOf(accountPath), g_Date.TodayKey());
    return name.empty() ? std::string() : BackupFolderFor(accountPath) + name;
}
}  // namespace

std::string BackupFolderFor(const std::string& accountPath) {
    return FolderOf(accountPath) + BackupFolderName + "\\";
}

bool BackUpAccountNow(const std::string& accountPath) {
    if (OnReadOnlyMedia()) return false;
    std::string target = TodaysBackupPath(accountPath);
    if (target.empty()) {
        LogMessage("Backup: no backup name for %s", accountPath.c_str());
        return false;
    }
    std::string folder = BackupFolderFor(accountPath);
    if (!EnsureBackupFolder(folder)) {
        LogMessage("Backup: the folder %s cannot be made: error %i", folder.c_str(),
                   static_cast<int>(GetLastError()));
        return false;
    }
    if (!CopyOne(accountPath, target)) return false;
    std::string side = SideFilePath(accountPath);
    std::string sideCopy = SideFilePath(target);
    if (IsFile(side)) {
        if (!CopyOne(side, sideCopy)) {
            DeleteFileW(WidePath(target).c_str());  // half a backup would restore the wrong texts
            return false;
        }
    } else {
        DeleteFileW(WidePath(sideCopy).c_str());  // from a copy made earlier today
    }
    RemoveOldBackups(folder, FileNameOf(accountPath));
    return true;
}

void SetAsideBackupsOfEarlierAccount(const std::string& accountPath) {
    if (IsFile(accountPath)) return;  // not a new account
    std::string folder = BackupFolderFor(accountPath);
    for (const std::string& name : BackupsNewestFirst(FileNameOf(accountPath), FileNamesIn(folder))) {
        std::string from = folder + name;
        std::string stem = from.substr(0, from.size() - 4);  // without ".CKB"
        std::string to;
        for (int n = 1; to.empty() || IsFile(to) || IsFile(SideFilePath(to)); ++n)
            to = stem + "-deleted" + std::to_string(n) + ".CKB";
        if (!MoveFileW(WidePath(from).c_str(), WidePath(to).c_str())) {
            LogMessage("Backup: setting aside %s failed: error %i", from.c_str(),
                       static_cast<int>(GetLastError()));
            continue;
        }
        if (IsFile(SideFilePath(from)) &&
            !MoveFileW(WidePath(SideFilePath(from)).c_str(), WidePath(SideFilePath(to)).c_str()))
            LogMessage("Backup: setting aside %s failed: error %i", SideFilePath(from).c_str(),
                       static_cast<int>(GetLastError()));
    }
}

bool BackUpBeforeReplace(const char* accountPath) {
    // A new account has no earlier file to keep.
    if (!accountPath || !IsFile(accountPath) || OnReadOnlyMedia()) return true;
    std::string today = TodaysBackupPath(accountPath);
    if (!today.empty() && IsFile(today)) return true;
    return BackUpAccountNow(accountPath);
}

void TellBackupMissing() {
    if (g_failureTold) return;
    g_failureTold = true;
    ShowInfo(BackupFailedText, BackupFailedCaption);
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
    HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    LARGE_INTEGER size = {};
    bool ok = GetFileSizeEx(file, &size) && size.QuadPart < (1LL << 31);
    if (ok) {
        bytes.assign(static_cast<size_t>(size.QuadPart), '\0');
        DWORD got = 0;
        ok = bytes.empty() ||
             (ReadFile(file, &bytes[0], static_cast<DWORD>(bytes.size()), &got, nullptr) && got == bytes.size());
    }
    CloseHandle(file);
    return ok;
}

std::vector<BackupEntry> ListBackups(const std::string& accountPath) {
    std::vector<BackupEntry> entries;
    std::string folder = BackupFolderFor(accountPath);
    std::string accountName = FileNameOf(accountPath);
    for (const std::string& name : BackupsNewestFirst(accountName, FileNamesIn(folder))) {
        BackupEntry entry;
        entry.path = folder + name;
        entry.dayKey = BackupDayKey(accountName, name);
        std::string bytes;
        if (ReadWholeFile(entry.path, bytes))
            entry.figures =
                FiguresOfAccountImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        entries.push_back(entry);
    }
    return entries;
}

void ResetBackupFailureNotice() { g_failureTold = false; }
