#include "storage/import_memory_win.h"

#include "storage/addition_file_win.h"

namespace {
const char* const What = "the bank ids of earlier imports";
}

ImportMemoryLoad LoadImportMemory(const std::string& accountPath, const std::string& dayKey) {
    ImportMemoryLoad load;
    AdditionLoad file = LoadAdditionFile(accountPath, ImportMemoryKind, ImportMemoryVersion, What, dayKey);
    load.maySave = file.maySave;
    load.message = file.message;
    if (file.status != AdditionLoad::Loaded) return load;
    ImportMemoryRead read = ImportMemoryFromFileRows(file.rows);
    if (read.ok) {
        load.memory = read.memory;
        return load;
    }
    // Whole as a file but not as rows (written by a later version, or by
    // hand): left as it is, and the import goes on without it.
    load.maySave = false;
    load.message = Outcome::SayUtf8("Tillory cannot read " + AdditionFilePath(accountPath, ImportMemoryKind) +
                                        ", which holds " + What + " (" + read.problem +
                                        "). This import cannot tell which transactions earlier ones took, and "
                                        "the file is left as it is.",
                                    "Damaged File");
    return load;
}

Outcome SaveImportMemory(const std::string& accountPath, const ImportMemory& memory) {
    return SaveAdditionFile(accountPath, ImportMemoryKind, ImportMemoryVersion, ImportMemoryRows(memory));
}
