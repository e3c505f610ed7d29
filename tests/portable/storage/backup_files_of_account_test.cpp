#include <gtest/gtest.h>

#include "storage/backup_files_of_account.h"

TEST(BackupFilesOfAccount, TheAccountsCopiesSideCopiesTemporariesAndKeptOriginalsOnly) {
    struct Case {
        const char* name;
        bool belongs;
    };
    // CHECK10 begins with CHECK1, so a plain prefix match is not enough: the dash must follow the
    // base name directly.
    const Case cases[] = {
        {"CHECK1-2026-12-21.CKB", true},
        {"check1-2026-12-21i.ckb", true},
        {"CHECK1-2026-12-21.CK~", true},
        {"CHECK1-2026-12-21I.CK~", true},
        {"CHECK1-damaged-2027-01-01.CKB", true},
        {"CHECK1-damaged-2027-01-01I.CKB", true},
        {"CHECK1-damaged-2027-01-01-2.CKB", true},
        {"CHECK1-damaged-2027-01-01-12I.CKB", true},
        {"CHECK1-2026-12-21-deleted1.CKB", false},  // an earlier account's, set aside
        {"CHECK1-2026-12-21-deleted1I.CKB", false},
        {"CHECK10-2026-12-21.CKB", false},
        {"SAMPLE-2026-12-21.CKB", false},
        {"CHECK1.CKB", false},
        {"CHECK1I.CKB", false},
        {"CHECK1-2026-12-21.txt", false},
        {"CHECK1-2026-1x-21.CKB", false},
        {"CHECK1-damaged-2027-01-01-.CKB", false},
        {"CHECK1-damaged-2027-01-01-2x.CKB", false},
        {"CHECK1-damaged-.CKB", false},
        {"CHECK1-.CKB", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsBackupFileOf("CHECK1.CKB", c.name), c.belongs) << c.name;
    EXPECT_FALSE(IsBackupFileOf("CHECK1", "CHECK1-2026-12-21.CKB")) << "an account name without its ending";
    // The account file itself is no backup of its own, and the other account's copy drops out.
    EXPECT_EQ(BackupFilesOf("SAMPLE.CKB", {"CHECK1-2026-12-21.CKB", "SAMPLE-2026-12-21I.CKB", "SAMPLE.CKB"}),
              std::vector<std::string>{"SAMPLE-2026-12-21I.CKB"});
}
