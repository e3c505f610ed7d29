#pragma once
// File > Restore from Backup...: the open account's backups with their date,
// transaction count and ending balance; the chosen one replaces the account.
#include <string>

#include "register_view/window_state.h"
#include "storage/account_backup.h"

// One line of the list: "2026-12-21\t12 transactions\tending balance 1,234.56".
std::string BackupListLine(const BackupEntry& entry);

// The question before a copy is put back: "Replace Household (27
// transactions, ending balance 3,151.88) with the copy of 2027-01-01 (0
// transactions)?", then where the account as it is now is kept; when that
// replaces today's earlier copy (the account from before today's first save),
// it says so instead.
std::string RestoreQuestion(const std::string& accountName, const BackupFigures& current,
                            const std::string& dayKey, const BackupFigures& copy, bool replacesTodaysEarlierCopy);

// Puts the backup in the account's place once the user said Yes to the
// question: first backs up the current state, then replaces the account file
// (and its side file) atomically.  False, after a message or No, when nothing
// was replaced.
bool ReplaceAccountWithBackup(const std::string& accountPath, const BackupEntry& backup);

// The command: the list, then the replacement and reopening of the account.
// Cancel changes nothing.
void RestoreFromBackup(WindowState& window);
