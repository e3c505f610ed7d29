/*
 * Copies a damaged file into the Backup folder under a name not yet used there, and reports
 * whether that worked. KeepTornAccountFile judges the account file by its size, reads it and hands
 * the bytes to KeepDamagedOriginal, which supplies the naming rule to KeepInBackupFolder, where
 * the writing is done. Failures travel as the Windows last error until they are turned into a
 * sentence for the user, so that error must survive any cleanup in between.
 */
#include "storage/kept_original_win.h"

#include <windows.h>

#include <algorithm>
#include <functional>

#include "storage/account_backup.h"
#include "storage/account_image.h"
#include "storage/log.h"
#include "storage/open_retry_win.h"
#include "storage/whole_file_win.h"
#include "storage/path_parts.h"
#include "storage/read_only_media.h"
#include "storage/replace_file_win.h"
#include "win_base/wide_path.h"
#include "win_base/windows_error_text.h"

namespace {
// WriteFile takes a 32-bit count, so large files go out in pieces: 40 MiB is written as 16, 16 and
// 8.
constexpr DWORD WriteChunk = 1u << 24;

// The result always ends in a full stop, because the notices put further sentences after it.
std::string WindowsErrorText(DWORD error) {
    std::string said = WindowsErrorWords(error);
    if (said.empty()) return "Windows error " + std::to_string(error) + ".";
    if (said.back() != '.') said += '.';
    return said;
}

// Folders are listed too, unlike in FileNamesIn, since a folder's name cannot be used for the copy
// either.
std::vector<std::string> NamesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW(WidePath(folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do names.push_back(Utf8Text(found.cFileName, wcslen(found.cFileName)));
    while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

// "" when the folder is there (or was made), otherwise why not.
std::string EnsureFolder(const std::string& folder) {
    // Drops the trailing backslash that the folder path carries.
    std::string bare = folder.substr(0, folder.size() - 1);
    DWORD attributes = GetFileAttributesW(WidePath(bare).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) ? std::string() : "CKdata\\Backup is a file, not a folder.";
    // Makes the last folder only; the one above it must exist.
    if (CreateDirectoryW(WidePath(bare).c_str(), nullptr)) return {};
    return WindowsErrorText(GetLastError());
}

KeptOriginal NotKept(const std::string& cause) {
    KeptOriginal kept;
    kept.cause = cause;
    return kept;
}
}  // namespace

KeptOriginal KeepInBackupFolder(const std::string& accountPath, const std::string& bytes,
                                const std::function<std::string(const std::vector<std::string>&)>& nameFor) {
    KeptOriginal kept;
    if (OnReadOnlyMedia()) {
        kept.result = KeptOriginal::ReadOnlyMedia;
        return kept;
    }
    std::string folder = BackupFolderFor(accountPath);
    std::string folderCause = EnsureFolder(folder);
    if (!folderCause.empty()) {
        LogMessage("KeepInBackupFolder: %s: %s", folder.c_str(), folderCause.c_str());
        return NotKept(folderCause);
    }
    // The names are read after EnsureFolder, so a folder just made gives an empty listing and the
    // first choice of name is free.
    std::string name = nameFor(NamesIn(folder));
    if (name.empty()) return NotKept("Tillory has no name for a copy of " + FileNameOf(accountPath) + ".");
    ReplacingFile file;
    bool ok = file.Create(folder + name, GENERIC_WRITE, 0);
    for (size_t done = 0; ok && done < bytes.size();) {
        DWORD want = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, WriteChunk));
        DWORD written = 0;
        // A write that succeeds but takes fewer bytes than asked counts as a failure.
        ok = StorageWriteFile(file.Handle(), bytes.data() + done, want, &written) && written == want;
        if (ok) done += written;
        else if (GetLastError() == ERROR_SUCCESS) SetLastError(ERROR_WRITE_FAULT);  // a short write says nothing
    }
    // The copy gets its final name only here, after every byte was written.
    ok = ok && file.Commit();
    if (!ok) {
        // Taken before Abandon and the log call, which may change the last error.
        DWORD error = GetLastError();
        file.Abandon();
        LogMessage("KeepInBackupFolder: %s%s: error %lu", folder.c_str(), name.c_str(), error);
        return NotKept(WindowsErrorText(error));
    }
    kept.result = KeptOriginal::Kept;
    kept.name = name;
    return kept;
}

KeptOriginal KeepDamagedOriginal(const std::string& accountPath, KeptFile which, const std::string& bytes,
                                 const std::string& dayKey) {
    return KeepInBackupFolder(accountPath, bytes, [&](const std::vector<std::string>& names) {
        return DamagedOriginalName(FileNameOf(accountPath), dayKey, which, names);
    });
}

bool ReadFileBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    HANDLE file = OpenExistingRetrying(path.c_str(), GENERIC_READ, FILE_SHARE_READ);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD error = ReadAllOf(file, bytes);
    CloseHandle(file);
    // Set again after CloseHandle, so the caller sees the error of the read.
    SetLastError(error);
    return error == 0;
}

// True means the last record is torn, even when no copy could be made; kept then says which. On
// false, kept is left untouched.
bool KeepTornAccountFile(const std::string& accountPath, const std::string& dayKey, KeptOriginal& kept) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(WidePath(accountPath).c_str(), GetFileExInfoStandard, &data)) return false;
    // Joins the two 32-bit halves: high 1 and low 0 make 4294967296 bytes.
    uint64_t size = (static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (!HasTornLastRecord(size)) return false;
    LogMessage("KeepTornAccountFile: %s ends inside a transaction", accountPath.c_str());
    // KeepInBackupFolder tests this as well; testing here spares reading a file that will not be
    // copied.
    if (OnReadOnlyMedia()) {
        kept = KeptOriginal();
        kept.result = KeptOriginal::ReadOnlyMedia;
        return true;
    }
    std::string bytes;
    if (!ReadFileBytes(accountPath, bytes)) {
        kept = NotKept(WindowsErrorText(GetLastError()));
        return true;
    }
    kept = KeepDamagedOriginal(accountPath, KeptFile::Account, bytes, dayKey);
    return true;
}
