#pragma once
// Which files in CKdata\Backup belong to one account: its daily copies and
// their side copies, the temporaries of either, and the damaged originals
// kept for it ("CHECK1-damaged-2027-01-01.CKB", "...-2.CKB", "...I.CKB").
// Copies set aside for an earlier account under the same file name
// ("CHECK1-2026-12-21-deleted1.CKB") are not among them.
#include <string>
#include <vector>

bool IsBackupFileOf(const std::string& accountFileName, const std::string& candidate);

// The names among folderNames that belong to that account.
std::vector<std::string> BackupFilesOf(const std::string& accountFileName,
                                       const std::vector<std::string>& folderNames);
