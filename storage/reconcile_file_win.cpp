/*
 * Connects the reconcile rows to the general addition file: loading reads the file and then
 * decodes its rows, saving encodes the state and writes it. A problem at either stage of loading
 * leaves the state empty and comes back as a message.
 */
#include "storage/reconcile_file_win.h"

#include "storage/addition_file_win.h"

namespace {
const char* const What = "the statement kept by Later and the reconciliations done";
}

ReconcileFileLoad LoadReconcileFile(const std::string& accountPath, const std::string& dayKey) {
    ReconcileFileLoad load;
    AdditionLoad file = LoadAdditionFile(accountPath, ReconcileFileKind, ReconcileFileVersion, What, dayKey);
    load.maySave = file.maySave;
    load.message = file.message;
    // The message and maySave are already copied, so a missing or damaged file reports through
    // them.
    if (file.status != AdditionLoad::Loaded) return load;
    ReconcileRowsDecoded rows = DecodeReconcileRows(file.rows, 2);
    if (rows.ok) {
        load.state = rows.state;
        return load;
    }
    // Whole as a file but not as rows (a later version's, or edited by hand):
    // left as it is, and reconciling goes on without it.
    load.maySave = false;
    load.message = Outcome::SayUtf8("Tillory cannot read " + AdditionFilePath(accountPath, ReconcileFileKind) +
                                        ", which holds " + What + " (" + rows.message +
                                        "). Reconcile starts without it, Undo Last Reconcile cannot be used, and "
                                        "the file is left as it is.",
                                    "Damaged File");
    return load;
}

// maySave is not looked at here; the caller must respect it before saving.
Outcome SaveReconcileFile(const std::string& accountPath, const ReconcileState& state) {
    return SaveAdditionFile(accountPath, ReconcileFileKind, ReconcileFileVersion, EncodeReconcileRows(state));
}
