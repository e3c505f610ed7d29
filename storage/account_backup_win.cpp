/*
 * Keeps one dated copy per day of an account file and its side file in a folder beside the
 * account. A save enters through BackUpBeforeReplace, which passes on to BackUpAccountNow when a
 * copy is due; that writes both copies through temporaries and then prunes the old ones. A copy's
 * state is read back from the disk alone: BackupIsWhole looks for a leftover temporary, so the
 * order in which the pair is created and committed matters. Failures are logged and returned as a
 * result, and the one state kept in memory is whether the notice has been shown.
 */
#include "storage/account_backup.h"

#include <windows.h>

#include "core/dates.h"
#include "storage/account_data.h"
#include "storage/acct_info.h"
#include "storage/backup_files_of_account.h"
#include "storage/folder_files_win.h"
#include "storage/log.h"
#include "storage/path_parts.h"
#include "storage/plain_file_win.h"
#include "storage/read_only_media.h"
#include "storage/replace_file_win.h"
#include "storage/whole_file_win.h"
#include "win_base/message_box.h"
#include "win_base/wide_path.h"

const char* const BackupFailedText =
    "Your changes have been saved, but Tillory could not make today's backup copy of this account in "
    "CKdata\\Backup.\nTillory tries the copy again at the next save.";
const char* const BackupFailedCaption = "Backup";

namespace {
const char* const BackupFolderName = "Backup";
bool g_failureTold = false;

// Keeps the trailing backslash, so a name can be appended directly: "C:\CKdata\CHECK1.CKB" gives
// "C:\CKdata\". A bare file name gives an empty string, which makes the backup folder relative to
// the current directory.
std::string FolderAndSlashOf(const std::string& path) {
    size_t slash = path.find_last_of('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Expects a path ending in a backslash, which is cut off before the folder is looked up. A plain
// file of that name gives false, and just the last level is created, so the account's own folder
// must exist.
bool EnsureBackupFolder(const std::string& folder) {
    std::string bare = folder.substr(0, folder.size() - 1);
    DWORD attributes = GetFileAttributesW(WidePath(bare).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return CreateDirectoryW(WidePath(bare).c_str(), nullptr) != 0;
}

constexpr DWORD CopyChunk = 1 << 20;

// Writes the bytes of the file at `from` into out; false (logged) when they
// cannot all be read or written.
bool WriteCopyOf(const std::string& from, ReplacingFile& out) {
    HANDLE in = CreateFileW(WidePath(from).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in == INVALID_HANDLE_VALUE) {
        LogMessage("Backup: reading %s failed: error %i", from.c_str(), static_cast<int>(GetLastError()));
        return false;
    }
    std::string chunk(CopyChunk, '\0');
    bool ok = true;
    // Ends in one of three ways: a read error, a write error or short write, or a read of zero
    // bytes, which is the end of the file. Only the last leaves ok true.
    for (;;) {
        DWORD got = 0, written = 0;
        if (!ReadFile(in, &chunk[0], CopyChunk, &got, nullptr)) {
            LogMessage("Backup: reading %s failed: error %i", from.c_str(), static_cast<int>(GetLastError()));
            ok = false;
            break;
        }
        if (got == 0) break;
        if (!StorageWriteFile(out.Handle(), chunk.data(), got, &written) || written != got) {
            LogMessage("Backup: writing the copy of %s failed: error %i", from.c_str(),
                       static_cast<int>(GetLastError()));
            ok = false;
            break;
        }
    }
    CloseHandle(in);
    return ok;
}

// Replaces `to` with a copy of `from` through its temporary.
bool CopyThroughTemporary(const std::string& from, const std::string& to) {
    // The data goes to the temporary first, so a failure while copying leaves an existing file at
    // `to` as it was until Commit.
    ReplacingFile out;
    if (!out.Create(to, GENERIC_WRITE, 0)) {
        LogMessage("Backup: creating the copy %s failed: error %i", to.c_str(), static_cast<int>(GetLastError()));
        return false;
    }
    if (!WriteCopyOf(from, out)) return false;
    if (out.Commit()) return true;
    LogMessage("Backup: putting the copy %s in place failed: error %i", to.c_str(),
               static_cast<int>(GetLastError()));
    return false;
}

// The attributes are reset first because Windows refuses to delete a read-only file. Neither
// result is checked, as the file may well not exist; the calls can change the last error, so
// callers log theirs beforehand.
void RemoveFile(const std::string& path) {
    SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(WidePath(path).c_str());
}

void RemoveOldBackups(const std::string& folder, const std::string& accountFileName) {
    for (const std::string& name : BackupsBeyondLimit(accountFileName, FileNamesIn(folder))) {
        std::string path = folder + name;
        if (!DeleteFileW(WidePath(path).c_str()))
            LogMessage("Backup: removing %s failed: error %i", path.c_str(), static_cast<int>(GetLastError()));
        // The side copy and both temporaries go with the account copy. Any of them may be absent,
        // so their results are not logged.
        DeleteFileW(WidePath(SideFilePath(path)).c_str());
        DeleteFileW(WidePath(TemporaryPathFor(path)).c_str());
        DeleteFileW(WidePath(TemporaryPathFor(SideFilePath(path))).c_str());
    }
}

// True for sizes from 0 up to the header alone: with the 128-byte header, 128 bytes gives true,
// while 256 bytes holds one record and gives false. When the size cannot be read the answer is
// false, so the backup is still attempted.
bool HoldsNoRecord(const std::string& accountPath) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(WidePath(accountPath).c_str(), GetFileExInfoStandard, &data)) return false;
    return data.nFileSizeHigh == 0 && data.nFileSizeLow <= sizeof(ACCOUNTDATA);
}

std::string TodaysBackupPath(const std::string& accountPath) {
    std::string name = BackupFileName(FileNameOf(accountPath), g_Date.TodayKey());
    // An empty name is passed on as an empty path, not as the bare folder, so callers can tell
    // that there is no target.
    return name.empty() ? std::string() : BackupFolderFor(accountPath) + name;
}
}  // namespace

// Works only because BackUpAccountNow creates the account copy's temporary before touching the
// side copy and commits it last. Changing that order would let a mixed pair pass as whole.
bool BackupIsWhole(const std::string& backupPath) {
    return IsPlainFile(backupPath) && !IsPlainFile(TemporaryPathFor(backupPath));
}

std::string BackupFolderFor(const std::string& accountPath) {
    return FolderAndSlashOf(accountPath) + BackupFolderName + "\\";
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
    // The account copy's temporary is made first and put in place last: while
    // it lies beside the copy, the pair is unfinished (BackupIsWhole).
    SetFileAttributesW(WidePath(target).c_str(), FILE_ATTRIBUTE_NORMAL);  // an old copy made read-only
    ReplacingFile account;
    if (!account.Create(target, GENERIC_WRITE, 0)) {
        LogMessage("Backup: creating the copy %s failed: error %i", target.c_str(),
                   static_cast<int>(GetLastError()));
        return false;
    }
    // From here until Commit the temporary marks the pair as unfinished, even if the process ends
    // in between.
    if (!WriteCopyOf(accountPath, account)) return false;
    std::string side = SideFilePath(accountPath);
    std::string sideCopy = SideFilePath(target);
    SetFileAttributesW(WidePath(sideCopy).c_str(), FILE_ATTRIBUTE_NORMAL);
    if (IsPlainFile(side)) {
        if (!CopyThroughTemporary(side, sideCopy)) return false;  // the earlier pair, if any, is untouched
    } else {
        // The account has no side file now, so one copied earlier today would pair old texts with
        // the new account copy.
        RemoveFile(sideCopy);  // from a copy made earlier today
        RemoveFile(TemporaryPathFor(sideCopy));
    }
    if (!account.Commit()) {
        LogMessage("Backup: putting the copy %s in place failed: error %i", target.c_str(),
                   static_cast<int>(GetLastError()));
        // The side copy is new, the account copy is not: half a pair would
        // restore the wrong texts.
        RemoveFile(target);
        RemoveFile(sideCopy);
        return false;
    }
    // Pruning waits until today's pair is in place, so a failed attempt does not cost the copies
    // of earlier days.
    RemoveOldBackups(folder, FileNameOf(accountPath));
    return true;
}

void SetAsideBackupsOfEarlierAccount(const std::string& accountPath) {
    if (IsPlainFile(accountPath)) return;  // not a new account
    std::string folder = BackupFolderFor(accountPath);
    for (const std::string& name : BackupsNewestFirst(FileNameOf(accountPath), FileNamesIn(folder))) {
        std::string from = folder + name;
        std::string stem = from.substr(0, from.size() - 4);  // without ".CKB"
        std::string to;
        // Takes the first number free for both files of the pair: if
        // CHECK1-2026-12-21-deleted1.CKB or its side file exists, deleted2 is tried. The empty
        // `to` forces the first pass.
        for (int n = 1; to.empty() || IsPlainFile(to) || IsPlainFile(SideFilePath(to)); ++n)
            to = stem + "-deleted" + std::to_string(n) + ".CKB";
        if (!MoveFileW(WidePath(from).c_str(), WidePath(to).c_str())) {
            LogMessage("Backup: setting aside %s failed: error %i", from.c_str(),
                       static_cast<int>(GetLastError()));
            // The side copy is moved only after its account copy, so a failed rename leaves the
            // pair together under the old name.
            continue;
        }
        if (IsPlainFile(SideFilePath(from)) &&
            !MoveFileW(WidePath(SideFilePath(from)).c_str(), WidePath(SideFilePath(to)).c_str()))
            LogMessage("Backup: setting aside %s failed: error %i", SideFilePath(from).c_str(),
                       static_cast<int>(GetLastError()));
    }
}

// True means that nothing is due or that today's copy exists, false that a due copy failed. The
// caller must still have the old file at accountPath, since that is what gets copied.
bool BackUpBeforeReplace(const char* accountPath) {
    // A new account has no earlier file to keep, nor has one whose file is
    // its header alone: that copy would restore as an empty account.
    if (!accountPath || !IsPlainFile(accountPath) || HoldsNoRecord(accountPath) || OnReadOnlyMedia()) return true;
    std::string today = TodaysBackupPath(accountPath);
    // An unfinished copy from today does not count, so it is made again. An empty name also falls
    // through, to be logged and refused by BackUpAccountNow.
    if (!today.empty() && BackupIsWhole(today)) return true;
    return BackUpAccountNow(accountPath);
}

void TellBackupMissing() {
    if (g_failureTold) return;
    // Set before the notice is shown, so a call arriving while it is up returns at once.
    g_failureTold = true;
    ShowInfo(BackupFailedText, BackupFailedCaption);
}

std::vector<BackupEntry> ListBackups(const std::string& accountPath) {
    std::vector<BackupEntry> entries;
    std::string folder = BackupFolderFor(accountPath);
    std::string accountName = FileNameOf(accountPath);
    for (const std::string& name : BackupsNewestFirst(accountName, FileNamesIn(folder))) {
        BackupEntry entry;
        entry.path = folder + name;
        entry.dayKey = BackupDayKey(accountName, name);
        entry.whole = BackupIsWhole(entry.path);
        std::string bytes;
        // A copy that cannot be read is still listed, with its figures left at their defaults.
        if (ReadWholeFile(entry.path, bytes) == 0)
            entry.figures =
                FiguresOfAccountImage(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        entries.push_back(entry);
    }
    return entries;
}

int RemoveBackupsOf(const std::string& accountPath) {
    std::string folder = BackupFolderFor(accountPath);
    int left = 0;
    // The "*" pattern lists the folder's files of every kind, and BackupFilesOf then picks those
    // of this account.
    for (const std::string& name : BackupFilesOf(FileNameOf(accountPath), FileNamesIn(folder, "*"))) {
        std::string path = folder + name;
        SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
        // A file that is already gone counts as removed; other failures add to the returned
        // number, and the loop goes on.
        if (DeleteFileW(WidePath(path).c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND) continue;
        LogMessage("Backup: removing %s failed: error %i", path.c_str(), static_cast<int>(GetLastError()));
        ++left;
    }
    return left;
}

void ResetBackupFailureNotice() { g_failureTold = false; }
