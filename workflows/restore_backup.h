#pragma once
// File > Restore from Backup...: the open account's backups with their date,
// transaction count and ending balance; the chosen one replaces the account.
#include <string>

#include "storage/account_backup.h"

// One line of the list: "2026-12-21\t12 transactions\tending balance 1,234.56".
std::string BackupListLine(const BackupEntry& entry);

// The question before an older copy is put back while today's copy still
// holds the account from before today's first save: the backup of the
// current state would take that copy's place.
extern const char* const RestoreReplacesTodaysCopyText;

// Puts the backup in the account's place: first backs up the current state,
// then replaces the account file (and its side file) atomically.  False,
// after a message, when nothing was replaced.
bool ReplaceAccountWithBackup(const std::string& accountPath, const BackupEntry& backup);

// The command: the list, then the replacement and reopening of the account.
// Cancel changes nothing.
void RestoreFromBackup();
