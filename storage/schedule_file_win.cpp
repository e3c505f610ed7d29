#include "storage/schedule_file_win.h"

#include "storage/addition_file_win.h"
#include "storage/kept_original_win.h"
#include "storage/path_parts.h"

namespace {
const char* const What = "the scheduled transactions";

// A file whose check value holds but whose rows Tillory did not write (a
// newer program's, or edited with care): kept as the loader keeps a damaged one.
ScheduleBookLoad RefusedRows(const std::string& accountPath, const std::string& dayKey,
                             const std::string& problem) {
    ScheduleBookLoad load;
    std::string path = AdditionFilePath(accountPath, ScheduleFileKind);
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        // Read a moment ago, gone or held now: left alone until the next open.
        load.maySave = false;
        load.message = Outcome::SayUtf8(FileNameOf(path) + ", which holds " + What + ", is damaged (" + problem +
                                            ").\nThe file as it was could not be kept in CKdata\\Backup: it "
                                            "could not be read again. It stays as it is and is not written until "
                                            "the account is opened again.",
                                        "Damaged File");
        return load;
    }
    AdditionLoad refused = RefusedAdditionFile(accountPath, ScheduleFileKind, What, dayKey, bytes, problem);
    load.maySave = refused.maySave;
    load.message = refused.message;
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
