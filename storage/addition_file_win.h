#pragma once
// Reading and writing the files additions keep beside an account
// (storage/addition_file.h has their layout).
#include <string>
#include <vector>

#include "storage/addition_file.h"
#include "storage/outcome.h"

// "...\CKdata\CHECK1.CKB", "imports" -> "...\CKdata\CHECK1-imports.txt".
std::string AdditionFilePath(const std::string& accountPath, const std::string& kind);

struct AdditionLoad {
    enum Status { Missing, Loaded, Damaged, Unreadable };
    Status status = Missing;
    int version = 0;
    AdditionRows rows;  // Loaded: the file's rows; otherwise empty
    // False when writing the file would lose what is in it: it could not be
    // read (another program holds it), or it is damaged and no copy of it
    // could be kept.  The caller then leaves the file alone until the next open.
    bool maySave = true;
    Outcome message;  // Damaged, Unreadable: what to tell the user (ok otherwise)
};
// what names the file's contents for the message ("the bank ids of earlier
// imports"); dayKey ("20270101") names the kept copy of a damaged file.
AdditionLoad LoadAdditionFile(const std::string& accountPath, const std::string& kind, int newestVersion,
                              const std::string& what, const std::string& dayKey);

// A file that is whole but cannot be used (rows this Tillory did not write):
// refused as a damaged one is, its bytes kept in CKdata\Backup; problem
// says why ("line 4: ...").
AdditionLoad RefusedAdditionFile(const std::string& accountPath, const std::string& kind, const std::string& what,
                                 const std::string& dayKey, const std::string& bytes, const std::string& problem);

// Through a temporary and a replace, so the old file or the new one is there,
// never a part.  On read-only media nothing is written and the outcome says so.
Outcome SaveAdditionFile(const std::string& accountPath, const std::string& kind, int version,
                         const AdditionRows& rows);

// Deleting an account deletes its addition files (every kind in
// AdditionKinds).  Files that are not there are no failure; the result is
// the paths of the ones that are still there.
std::vector<std::string> DeleteAdditionFiles(const std::string& accountPath);
