/*
 * Loads, saves and deletes the addition files beside an account and words what the user is told
 * when that fails. A load reads the bytes and decodes them; a file the decoder refuses goes on to
 * RefusedAdditionFile, which tries to keep a copy before anything may replace it. The maySave flag
 * carries the verdict to the caller. SaveAdditionFile does not look at that flag, so the caller
 * has to honour it before saving.
 */
#include "storage/addition_file_win.h"

#include <windows.h>

#include "storage/kept_original_win.h"
#include "storage/log.h"
#include "storage/path_parts.h"
#include "storage/read_only_media.h"
#include "storage/replace_file_win.h"
#include "storage/save_failure.h"
#include "storage/save_failure_win.h"
#include "win_base/wide_path.h"
#include "win_base/windows_error_text.h"

namespace {
const char* const DamagedCaption = "Damaged File";
const char* const UnreadableCaption = "File Not Read";

// A missing folder counts like a missing file: for a load there is simply nothing yet, for a
// delete nothing is left to do.
bool IsMissing(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

std::string Sentence(std::string text) {
    if (text.empty()) return text;
    if (text.back() != '.') text += '.';
    return text;
}

// Falls back to the error number when there are no words for it. Both forms end in a full stop, so
// a message can run on after them.
std::string CauseOf(DWORD error) {
    std::string said = WindowsErrorWords(error);
    return said.empty() ? "Windows error " + std::to_string(error) + "." : Sentence(said);
}
}  // namespace

std::string AdditionFilePath(const std::string& accountPath, const std::string& kind) {
    std::string name = AdditionFileName(FileNameOf(accountPath), kind);
    if (name.empty()) return {};
    // Cuts the file name off the account path and keeps the folder with its separator, so the new
    // name lands in the same folder.
    return accountPath.substr(0, accountPath.size() - FileNameOf(accountPath).size()) + name;
}

AdditionLoad LoadAdditionFile(const std::string& accountPath, const std::string& kind, int newestVersion,
                              const std::string& what, const std::string& dayKey) {
    AdditionLoad load;
    std::string path = AdditionFilePath(accountPath, kind);
    std::string name = FileNameOf(path);
    std::string bytes;
    // An account name that yields no file name is reported as Missing, with maySave still true;
    // SaveAdditionFile then refuses it with a message of its own.
    if (path.empty()) return load;
    if (!ReadFileBytes(path, bytes)) {
        // Fetched before any other call can change the thread's last error.
        DWORD error = GetLastError();
        if (IsMissing(error)) return load;
        LogMessage("LoadAdditionFile: %s: error %lu", path.c_str(), error);
        load.status = AdditionLoad::Unreadable;
        // The file may be whole and merely held by another program, so saving over it could lose
        // good rows.
        load.maySave = false;
        load.message = Outcome::SayUtf8("Tillory could not read " + name + ", which holds " + what + ": " +
                                            CauseOf(error) + "\nThe account opens without them; the file stays as "
                                            "it is and is not written until the account is opened again.",
                                        UnreadableCaption);
        return load;
    }
    AdditionDecoded decoded = DecodeAdditionFile(kind, newestVersion, bytes);
    if (decoded.ok) {
        load.status = AdditionLoad::Loaded;
        load.version = decoded.version;
        load.rows = std::move(decoded.rows);
        return load;
    }
    // Passes on the bytes already read, so the copy kept is of exactly what was judged and not of
    // a second read.
    return RefusedAdditionFile(accountPath, kind, what, dayKey, bytes, decoded.problem);
}

AdditionLoad RefusedAdditionFile(const std::string& accountPath, const std::string& kind, const std::string& what,
                                 const std::string& dayKey, const std::string& bytes, const std::string& problem) {
    AdditionLoad load;
    std::string path = AdditionFilePath(accountPath, kind);
    std::string name = FileNameOf(path);
    LogMessage("LoadAdditionFile: %s: %s", path.c_str(), problem.c_str());
    load.status = AdditionLoad::Damaged;
    std::string lead = name + ", which holds " + what + ", is damaged (" + problem + ").\n";
    // Picks a name that is not among those handed in, so a second damaged file of the same day
    // gets "-2" instead of the first one's name.
    KeptOriginal kept = KeepInBackupFolder(accountPath, bytes, [&](const std::vector<std::string>& names) {
        return DamagedAdditionName(FileNameOf(accountPath), kind, dayKey, names);
    });
    switch (kept.result) {
    // The one case that leaves maySave true: the original now has a copy, so the next save may
    // replace the file.
    case KeptOriginal::Kept:
        lead += "The file as it was is kept in CKdata\\Backup as " + kept.name +
                "; the account opens without what it held.";
        break;
    case KeptOriginal::ReadOnlyMedia:
        lead += "The account is on read-only media, so nothing is written: the file stays as it is, and the "
                "account opens without what it held.";
        load.maySave = false;
        break;
    case KeptOriginal::NotKept:
        lead += "The file as it was could not be kept in CKdata\\Backup: " + kept.cause +
                " It stays as it is and is not written until the account is opened again.";
        load.maySave = false;
        break;
    }
    load.message = Outcome::SayUtf8(lead, DamagedCaption);
    return load;
}

Outcome SaveAdditionFile(const std::string& accountPath, const std::string& kind, int version,
                         const AdditionRows& rows) {
    std::string path = AdditionFilePath(accountPath, kind);
    if (path.empty()) return Outcome::Say("Tillory has no file name for this account's " + kind + ".", SaveErrorCaption);
    if (OnReadOnlyMedia())
        return Outcome::SayUtf8("The account is on read-only media, so " + FileNameOf(path) + " cannot be saved.",
                                SaveErrorCaption);
    // Encoded before any file is created, because escapes, header and closing line add to the size
    // and the limit applies to the finished bytes.
    std::string bytes = EncodeAdditionFile(kind, version, rows);
    // A file the loader would refuse must never replace one it reads.
    if (bytes.size() > LargestAdditionFile)
        return Outcome::SayUtf8(FileNameOf(path) + " would grow beyond what Tillory reads back, so it is not saved.",
                                SaveErrorCaption);
    ReplacingFile file;
    bool ok = file.Create(path, GENERIC_WRITE, 0);
    DWORD written = 0;
    if (ok && !bytes.empty()) {
        ok = StorageWriteFile(file.Handle(), bytes.data(), static_cast<DWORD>(bytes.size()), &written) &&
             written == bytes.size();
        // A write can succeed yet store fewer bytes than asked, which leaves no error code. One is
        // set here so that the message below has a cause to name.
        if (!ok && GetLastError() == ERROR_SUCCESS) SetLastError(ERROR_WRITE_FAULT);
    }
    // Commits only after a full write, so a partly written temporary never takes the old file's
    // place.
    ok = ok && file.Commit();
    if (ok) return Outcome::Ok();
    // Read before Abandon and the log call, since either may change the last error.
    DWORD error = GetLastError();
    file.Abandon();
    LogMessage("SaveAdditionFile: %s: error %lu", path.c_str(), error);
    return Outcome::SayUtf8(SaveFailureMessage(error, path), SaveErrorCaption);
}

std::vector<std::string> DeleteAdditionFiles(const std::string& accountPath) {
    std::vector<std::string> left;
    for (const char* kind : AdditionKinds) {
        std::string path = AdditionFilePath(accountPath, kind);
        if (path.empty()) continue;
        // A file that cannot be deleted is noted and the loop goes on, so one failure does not
        // spare the other kinds.
        if (!DeleteFileW(WidePath(path).c_str()) && !IsMissing(GetLastError())) left.push_back(path);
    }
    return left;
}
