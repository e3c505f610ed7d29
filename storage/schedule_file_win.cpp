#include "storage/schedule_file_win.h"

#include "storage/addition_file_win.h"
#include "storage/kept_original_win.h"
#include "storage/log.h"
#include "storage/path_parts.h"

namespace {
const char* const What = "the scheduled transactions";

// A file whose check value holds but whose rows Tillory did not write (a
// newer program's, or edited with care): kept as the loader keeps a damaged one.
ScheduleBookLoad RefusedRows(const std::string& accountPath, const std::string& dayKey,
                             const std::string& problem) {
    ScheduleBookLoad load;
    std::string path = AdditionFilePath(accountPath, ScheduleFileKind);
    std::string name = FileNameOf(path);
    LogMessage("LoadScheduleBook: %s: %s", path.c_str(), problem.c_str());
    std::string lead = name + ", which holds " + What + ", is damaged (" + problem + ").\n";
    std::string bytes;
    KeptOriginal kept;
    kept.result = KeptOriginal::NotKept;
    if (ReadFileBytes(path, bytes)) {
        kept = KeepInBackupFolder(accountPath, bytes, [&](const std::vector<std::string>& names) {
            return DamagedAdditionName(FileNameOf(accountPath), ScheduleFileKind, dayKey, names);
        });
    } else {
        kept.cause = "it could not be read again.";
    }
    switch (kept.result) {
    case KeptOriginal::Kept:
        lead += "The file as it was is kept in CKdata\\Backup as " + kept.name +
                "; the account opens without what it held.";
        break;
    case KeptOriginal::ReadOnlyMedia:
        lead +=
            "The account is on read-only media, so nothing is written: the file stays as it is, and the "
            "account opens without what it held.";
        load.maySave = false;
        break;
    case KeptOriginal::NotKept:
        lead += "The file as it was could not be kept in CKdata\\Backup: " + kept.cause +
                " It stays as it is and is not written until the account is opened again.";
        load.maySave = false;
        break;
    }
    load.message = Outcome::SayUtf8(lead, "Damaged File");
    return load;
}
}  // namespace

ScheduleBookLoad LoadScheduleBook(const std::string& accountPath, const std::string& dayKey) {
    AdditionLoad file = LoadAdditionFile(accountPath, ScheduleFileKind, ScheduleFileVersion, What, dayKey);
    ScheduleBookLoad load;
    load.maySave = file.maySave;
    load.message = file.message;
    if (file.status != AdditionLoad::Loaded) return load;
    ScheduleBookDecoded decoded = ScheduleBookFromRows(file.rows);
    if (!decoded.ok) return RefusedRows(accountPath, dayKey, decoded.problem);
    load.book = std::move(decoded.book);
    return load;
}

Outcome SaveScheduleBook(const std::string& accountPath, const ScheduleBook& book) {
    return SaveAdditionFile(accountPath, ScheduleFileKind, ScheduleFileVersion, ScheduleBookRows(book));
}
