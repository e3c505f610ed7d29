#pragma once
// Daily backup copies of account files in the "Backup" folder beside them
// (CKdata\Backup): on the first save of an account each day the file about
// to be replaced is copied there with its side file, and the ten newest per
// account are kept.  A backup that cannot be made never stops the save.
#include <string>
#include <vector>

#include "storage/backup_names.h"

// "...\CKdata\CHECK1.CKB" -> "...\CKdata\Backup\".
std::string BackupFolderFor(const std::string& accountPath);

// Called just before an account file is replaced, once its new content is
// whole on disk.  The first call of the day (today from the date source)
// copies the file and its side file; later calls that day do nothing while
// that copy is whole.  False (logged) when the copy was due and could not be
// made.
bool BackUpBeforeReplace(const char* accountPath);
// After a save that went ahead without its due backup: the notice, once per run.
void TellBackupMissing();

// Copies the account file and its side file now, replacing a copy made
// earlier today; false (logged) when the copy could not be made.  Each copy is
// written through its temporary; the side copy is put in place first and the
// account copy last, so an interrupted backup leaves the earlier pair, or a
// pair that BackupIsWhole tells apart.
bool BackUpAccountNow(const std::string& accountPath);

// False when the backup copy is missing or its making was cut short (the
// temporary of the account copy still lies beside it): such a copy is made
// again at the next save and is not restored.
bool BackupIsWhole(const std::string& backupPath);

// Before a new account file is written at accountPath: copies left there by
// an account deleted earlier under the same file name are renamed
// ("CHECK1-2026-12-21-deleted1.CKB"), so they are kept but are not taken for
// the new account's own.
void SetAsideBackupsOfEarlierAccount(const std::string& accountPath);

// Deletes every file of CKdata\Backup that belongs to the account (see
// IsBackupFileOf), when the account itself is deleted; the number of those
// that could not be deleted (each logged).
int RemoveBackupsOf(const std::string& accountPath);

struct BackupEntry {
    std::string path;    // the backup copy of the account file
    std::string dayKey;  // "20261221"
    bool whole = true;   // see BackupIsWhole
    BackupFigures figures;
};
// The backups of that account, newest first, with what each one holds.
std::vector<BackupEntry> ListBackups(const std::string& accountPath);

extern const char* const BackupFailedText;
extern const char* const BackupFailedCaption;
// The notice is shown once per run; tests start each case afresh.
void ResetBackupFailureNotice();
