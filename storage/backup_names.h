#pragma once
// Names of the daily backup copies in CKdata\Backup and the figures the
// restore list shows.  Plain logic over names and bytes; the folder is read
// and written elsewhere.
#include <cstddef>
#include <string>
#include <vector>

constexpr int BackupsKept = 10;  // per account, the newest by date

// "CHECK1.CKB" and "20261221" -> "CHECK1-2026-12-21.CKB"; "" when the day key
// is not eight digits or the name has no ".CKB" ending.
std::string BackupFileName(const std::string& accountFileName, const std::string& dayKey);

// The day key ("20261221") when candidate is a backup of that account
// ("CHECK1-2026-12-21.CKB", any letter case), otherwise "".  Side files of
// backups ("CHECK1-2026-12-21I.CKB") are not backups themselves.
std::string BackupDayKey(const std::string& accountFileName, const std::string& candidate);

// The backups of that account among the folder's names, newest first.
std::vector<std::string> BackupsNewestFirst(const std::string& accountFileName,
                                            const std::vector<std::string>& folderNames);

// The backups beyond the newest `kept` ones, which are to be removed.
std::vector<std::string> BackupsBeyondLimit(const std::string& accountFileName,
                                            const std::vector<std::string>& folderNames, int kept = BackupsKept);

// A damaged file kept as it was, beside the backups but not one of them:
// "CHECK1.CKB" on "20270101" -> "CHECK1-damaged-2027-01-01.CKB" for the
// account file, "CHECK1-damaged-2027-01-01I.CKB" for its side file, with
// "-2", "-3"... before the ending when the folder already has the name (any
// letter case).  "" when the day key is not eight digits or the name has no
// ".CKB" ending.
enum class KeptFile { Account, SideFile };
std::string DamagedOriginalName(const std::string& accountFileName, const std::string& dayKey, KeptFile which,
                                const std::vector<std::string>& folderNames);

// "20261221" -> "2026-12-21".
std::string DayKeyAsIsoDate(const std::string& dayKey);

struct BackupFigures {
    bool isAccount = false;
    size_t transactions = 0;  // dated records (a blank row is not a transaction)
    double endingBalance = 0.0;
};
// What an account image holds, as the restore list shows it.
BackupFigures FiguresOfAccountImage(const unsigned char* data, size_t size);
