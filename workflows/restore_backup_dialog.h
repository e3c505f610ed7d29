#pragma once
// The Restore from Backup dialog: the backups, newest first, one picked.
#include <windows.h>

#include <vector>

#include "storage/account_backup.h"

struct RestoreBackupDialogArgs {
    std::vector<BackupEntry> entries;  // at least one; listed in this order
};

struct RestoreBackupDialogResult {
    bool confirmed = false;
    int picked = -1;  // index into the entries when confirmed, or -1
};

RestoreBackupDialogResult ShowRestoreBackupDialog(HWND owner, const RestoreBackupDialogArgs& args);
