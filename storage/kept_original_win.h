#pragma once
// Keeping a damaged file of an account, as it was, in CKdata\Backup before
// it is written again (or before a save would leave part of it out).
#include <functional>
#include <string>
#include <vector>

#include "storage/backup_names.h"
#include "storage/kept_original.h"

// Writes bytes (the damaged file as read) into the Backup folder beside the
// account under a free name of its own (DamagedOriginalName), through a
// temporary and a rename.  On read-only media nothing is written.
KeptOriginal KeepDamagedOriginal(const std::string& accountPath, KeptFile which, const std::string& bytes,
                                 const std::string& dayKey);

// Writes bytes into the Backup folder beside the account under the name
// nameFor picks from the names already there (the same steps as above).
KeptOriginal KeepInBackupFolder(const std::string& accountPath, const std::string& bytes,
                                const std::function<std::string(const std::vector<std::string>&)>& nameFor);

// For an account file just loaded: when its last transaction is torn, keeps
// the file as it is and returns true with what became of it; false for a
// file of whole records.
bool KeepTornAccountFile(const std::string& accountPath, const std::string& dayKey, KeptOriginal& kept);

// Reads a whole file below 2 GB; false with GetLastError set otherwise.  A
// file another program holds for a moment is waited for.
bool ReadFileBytes(const std::string& path, std::string& bytes);
