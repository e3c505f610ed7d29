/*
 * Covers the names of dated backups and of damaged originals, the choice of backups to prune, and
 * the figures read from an account image. The name tests share one rule: a dated name yields a day
 * key, which orders the backups and counts toward the limit, while a damaged original yields none
 * and so is never pruned. The figure tests build small images in memory and check the count and
 * balance computed from them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "storage/backup_names.h"

namespace {

TEST(BackupNames, NameFromAccountAndDay) {
    struct Case {
        const char* account;
        const char* day;
        const char* expected;
    };
    // The base name keeps its case while the ending is written as .CKB. A day or account name that
    // does not fit gives an empty string, which callers must test for.
    const Case cases[] = {
        {"CHECK1.CKB", "20261221", "CHECK1-2026-12-21.CKB"},
        {"check7.ckb", "20270101", "check7-2027-01-01.CKB"},
        {"SAMPLE.CKB", "2026122", ""},  // not eight digits
        {"SAMPLE.CKB", "2026x221", ""},
        {"SAMPLE.TXT", "20261221", ""},  // not an account file name
        {".CKB", "20261221", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BackupFileName(c.account, c.day), c.expected) << c.account << " " << c.day;
}

TEST(BackupNames, DayKeyOnlyForBackupsOfThatAccount) {
    struct Case {
        const char* candidate;
        const char* expected;
    };
    // The name with 20261-2-21 has the right length but a dash in the wrong place, so each
    // position has to be checked, not only the length.
    const Case cases[] = {
        {"CHECK1-2026-12-21.CKB", "20261221"},
        {"check1-2026-12-21.ckb", "20261221"},
        {"CHECK1-2026-12-21I.CKB", ""},  // the backup's side file
        {"CHECK10-2026-12-21.CKB", ""},  // another account
        {"CHECK1-2026-12-2.CKB", ""},
        {"CHECK1-2026/12/21.CKB", ""},
        {"CHECK1-20261-2-21.CKB", ""},
        {"CHECK1.CKB", ""},
        {"CHECK1-2026-12-21.TXT", ""},
        // Damaged originals kept beside the backups are none of them.
        {"CHECK1-damaged-2027-01-01.CKB", ""},
        {"CHECK1-damaged-2027-01-01I.CKB", ""},
        {"CHECK1-damaged-2027-01-01-2.CKB", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(BackupDayKey("CHECK1.CKB", c.candidate), c.expected) << c.candidate;
}

TEST(BackupNames, DamagedOriginalsGetANameOfTheirOwnThatIsFree) {
    struct Case {
        const char* account;
        const char* day;
        KeptFile which;
        std::vector<std::string> folder;
        const char* expected;
    };
    const Case cases[] = {
        {"CHECK1.CKB", "20270101", KeptFile::Account, {}, "CHECK1-damaged-2027-01-01.CKB"},
        {"CHECK1.CKB", "20270101", KeptFile::SideFile, {}, "CHECK1-damaged-2027-01-01I.CKB"},
        {"CHECK1.CKB",
         "20270101",
         KeptFile::Account,
         {"check1-damaged-2027-01-01.ckb", "CHECK1-2027-01-01.CKB"},
         "CHECK1-damaged-2027-01-01-2.CKB"},
        {"CHECK1.CKB",
         "20270101",
         KeptFile::SideFile,
         {"CHECK1-damaged-2027-01-01I.CKB", "CHECK1-damaged-2027-01-01-2I.CKB", "CHECK1-damaged-2027-01-01-3.CKB"},
         "CHECK1-damaged-2027-01-01-3I.CKB"},
        // The account's kept file does not take the side file's name, nor the other way round.
        {"CHECK1.CKB",
         "20270101",
         KeptFile::SideFile,
         {"CHECK1-damaged-2027-01-01.CKB"},
         "CHECK1-damaged-2027-01-01I.CKB"},
        {"SAMPLE.CKB", "2027011", KeptFile::Account, {}, ""},
        {"SAMPLE.TXT", "20270101", KeptFile::Account, {}, ""},
    };
    for (const auto& c : cases) {
        std::string name = DamagedOriginalName(c.account, c.day, c.which, c.folder);
        EXPECT_EQ(name, c.expected) << c.account << " " << c.day;
        // An empty result is the refusal of a bad day or account name. Any real name must have no
        // day key, or pruning would treat the kept original as a backup.
        if (!name.empty()) {
            EXPECT_EQ(BackupDayKey(c.account, name), "") << name;
        }
    }
    // Beside ten backups, none of them is pruned for it, nor it for them.
    std::vector<std::string> folder = {"CHECK1-damaged-2026-01-01.CKB", "CHECK1-damaged-2026-01-01I.CKB"};
    for (int day = 1; day <= 11; ++day) {
        char name[32];
        std::snprintf(name, sizeof name, "CHECK1-2026-11-%02d.CKB", day);
        folder.push_back(name);
    }
    // Eleven dated backups exceed the limit of ten by one, so only the oldest goes. If the two
    // damaged originals were counted, thirteen names would push out three.
    EXPECT_EQ(BackupsBeyondLimit("CHECK1.CKB", folder), std::vector<std::string>{"CHECK1-2026-11-01.CKB"});
    EXPECT_EQ(BackupsNewestFirst("CHECK1.CKB", folder).size(), 11u);
}

TEST(BackupNames, NewestFirstAndTheTenFileLimit) {
    // None of these three is a dated backup of CHECK1: a side file, another account's backup and
    // an unrelated file. The counts below must ignore them.
    std::vector<std::string> folder = {"CHECK1-2026-12-21I.CKB", "SAMPLE-2026-01-01.CKB", "notes.txt"};
    for (int day = 1; day <= 12; ++day) {
        char name[32];
        std::snprintf(name, sizeof name, "CHECK1-2026-11-%02d.CKB", day);
        folder.push_back(name);
    }
    std::vector<std::string> newest = BackupsNewestFirst("CHECK1.CKB", folder);
    ASSERT_EQ(newest.size(), 12u);
    EXPECT_EQ(newest.front(), "CHECK1-2026-11-12.CKB");
    EXPECT_EQ(newest.back(), "CHECK1-2026-11-01.CKB");
    // Twelve backups less ten leaves two to prune, and they too come newest first.
    EXPECT_EQ(BackupsBeyondLimit("CHECK1.CKB", folder),
              (std::vector<std::string>{"CHECK1-2026-11-02.CKB", "CHECK1-2026-11-01.CKB"}));
    EXPECT_TRUE(BackupsBeyondLimit("CHECK1.CKB", {"CHECK1-2026-11-01.CKB"}).empty());
    EXPECT_TRUE(BackupsBeyondLimit("SAMPLE.CKB", folder).empty());
    // The year counts before the month.
    EXPECT_EQ(BackupsNewestFirst("CHECK1.CKB", {"CHECK1-2026-12-31.CKB", "CHECK1-2027-01-01.CKB"}).front(),
              "CHECK1-2027-01-01.CKB");
}

// Builds an account image: a 128-byte header block, then one 128-byte record per entry, with the
// date key at offset 2 and two doubles at 112 and 120. The sign picks the field: -30.25 is stored
// as a payment of 30.25 and a deposit of 0.
std::string Image(const std::vector<std::pair<const char*, double>>& records) {
    std::string image(128, '\0');
    // The first byte marks the image as an account; the test below changes it alone and expects a
    // refusal.
    image[0] = static_cast<char>(0xFE);
    for (const auto& r : records) {
        std::string record(128, '\0');
        std::memcpy(&record[2], r.first, std::strlen(r.first));
        double payment = r.second < 0 ? -r.second : 0.0, deposit = r.second > 0 ? r.second : 0.0;
        std::memcpy(&record[112], &payment, 8);
        std::memcpy(&record[120], &deposit, 8);
        image += record;
    }
    return image;
}

TEST(BackupNames, FiguresOfAnImage) {
    // The balance is deposits less payments: 100.00 - 30.25 = 69.75. The third record has neither
    // date nor amount.
    std::string image = Image({{"20261201", 100.0}, {"20261202", -30.25}, {"", 0.0}});
    BackupFigures figures =
        FiguresOfAccountImage(reinterpret_cast<const unsigned char*>(image.data()), image.size());
    EXPECT_TRUE(figures.isAccount);
    EXPECT_EQ(figures.transactions, 2u);  // the blank row is not counted
    EXPECT_DOUBLE_EQ(figures.endingBalance, 69.75);

    std::string notAccount = image;
    notAccount[0] = 0x08;
    EXPECT_FALSE(
        FiguresOfAccountImage(reinterpret_cast<const unsigned char*>(notAccount.data()), notAccount.size())
            .isAccount);
    // A null pointer with length zero must be refused without being read.
    EXPECT_FALSE(FiguresOfAccountImage(nullptr, 0).isAccount);
}

// The register sets aside records whose dates or amounts it cannot show and
// counts them in no balance: the figures the restore list and question name
// must be the register's own.
TEST(BackupNames, FiguresLeaveOutRecordsTheRegisterSetsAside) {
    struct Case {
        const char* what;
        const char* dateKey;
        double amount;
    };
    const Case cases[] = {
        {"a date before the years shown", "19790101", 500.0},
        {"no date but an amount", "", -20.0},
        {"not a day", "20261340", 7.0},
    };
    for (const auto& c : cases) {
        // The odd record stands between two good ones, so the test also shows that reading goes on
        // after it. Counting it would change both figures: the first case would give 569.75 and 3
        // records.
        std::string image = Image({{"20261201", 100.0}, {c.dateKey, c.amount}, {"20261202", -30.25}});
        BackupFigures figures =
            FiguresOfAccountImage(reinterpret_cast<const unsigned char*>(image.data()), image.size());
        EXPECT_TRUE(figures.isAccount) << c.what;
        EXPECT_EQ(figures.transactions, 2u) << c.what;
        EXPECT_DOUBLE_EQ(figures.endingBalance, 69.75) << c.what;
    }
}

}  // namespace
