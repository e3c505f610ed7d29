/*
 * Exercises loading, saving and deleting the text files kept beside an account file, using real
 * files in a temporary folder. Each test puts a file in some state, runs one of those calls, then
 * compares the bytes on disk as well as the returned status. A load reports separately what it
 * found and whether a later save may write over it, and the tests check both answers. Failures
 * come from a fault plan, a read-only switch and a second holder of the file.
 */
#include <gtest/gtest.h>

#include "storage/addition_file_win.h"
#include "storage/read_only_media.h"
#include "storage/replace_file_win.h"
#include "win/storage/storage_files.h"

namespace {

// Load() passes this on, and the damage message quotes it after "which holds".
const char* const What = "the bank ids of earlier imports";

class AdditionFileWinTest : public ::testing::Test {
protected:
    // The fault plan and the read-only switch outlive a test, so both are reset before and after
    // each one; otherwise a failed assertion could leave them set for the next.
    void SetUp() override {
        ClearFileFaultPlan();
        SetReadOnlyMedia(false);
        account = folder / "CHECK1.CKB";
        WriteBytes(account, "account bytes");
    }
    void TearDown() override {
        ClearFileFaultPlan();
        SetReadOnlyMedia(false);
    }
    // The fixed day 20270101 gives the backup copies a predictable name, ending in 2027-01-01.
    AdditionLoad Load() { return LoadAdditionFile(account, "imports", 1, What, "20270101"); }
    TempFolder folder;
    std::string account;
};

TEST_F(AdditionFileWinTest, SavedRowsLoadBackAndMissingIsEmpty) {
    AdditionLoad none = Load();
    EXPECT_EQ(none.status, AdditionLoad::Missing);
    // A missing file is a normal start: no rows, no complaint, and saving is allowed.
    EXPECT_TRUE(none.maySave);
    EXPECT_TRUE(none.message.ok);

    // The tab inside a value and the empty value must both come back unchanged.
    AdditionRows rows = {{"FITID-1", "-4250"}, {"A\tB", ""}};
    Outcome saved = SaveAdditionFile(account, "imports", 1, rows);
    ASSERT_TRUE(saved.ok) << saved.text;
    EXPECT_EQ(folder.Listing(), "CHECK1-imports.txt CHECK1.CKB");
    EXPECT_EQ(ReadBytes(folder / "CHECK1-imports.txt"), EncodeAdditionFile("imports", 1, rows));
    AdditionLoad loaded = Load();
    EXPECT_EQ(loaded.status, AdditionLoad::Loaded);
    EXPECT_EQ(loaded.rows, rows);
    EXPECT_EQ(ReadBytes(account), "account bytes");
}

TEST_F(AdditionFileWinTest, DamagedFileIsKeptInBackupAndSaid) {
    std::string damaged = EncodeAdditionFile("imports", 1, {{"FITID-1", "-4250"}});
    damaged.resize(damaged.size() - 5);
    WriteBytes(folder / "CHECK1-imports.txt", damaged);
    AdditionLoad load = Load();
    EXPECT_EQ(load.status, AdditionLoad::Damaged);
    EXPECT_TRUE(load.rows.empty());
    // Saving is allowed here because the damaged bytes are already kept in Backup.
    EXPECT_TRUE(load.maySave);
    EXPECT_FALSE(load.message.ok);
    EXPECT_NE(load.message.text.find("CHECK1-imports.txt, which holds the bank ids of earlier imports, is damaged "
                                     "(line 3: the file ends inside this line"),
              std::string::npos)
        << load.message.text;
    EXPECT_NE(load.message.text.find("kept in CKdata\\Backup as CHECK1-imports-damaged-2027-01-01.txt"),
              std::string::npos)
        << load.message.text;
    EXPECT_EQ(ReadBytes(folder / "Backup\\CHECK1-imports-damaged-2027-01-01.txt"), damaged);
    // The same damage on a second open gets a copy of its own.
    Load();
    EXPECT_EQ(ReadBytes(folder / "Backup\\CHECK1-imports-damaged-2027-01-01-2.txt"), damaged);
}

TEST_F(AdditionFileWinTest, HeldOrReadOnlyFileIsNeverWrittenOver) {
    std::string good = EncodeAdditionFile("imports", 1, {{"FITID-1"}});
    WriteBytes(folder / "CHECK1-imports.txt", good);
    {
        FileHolder holder(folder / "CHECK1-imports.txt", 3000);
        ASSERT_TRUE(holder.Holds());
        AdditionLoad load = Load();
        EXPECT_EQ(load.status, AdditionLoad::Unreadable);
        EXPECT_FALSE(load.maySave);
        EXPECT_NE(load.message.text.find("Tillory could not read CHECK1-imports.txt"), std::string::npos)
            << load.message.text;
        // Saving no rows would visibly change the file if it went through, so the byte comparison
        // after the block would catch it.
        Outcome saved = SaveAdditionFile(account, "imports", 1, {});
        EXPECT_FALSE(saved.ok);
        EXPECT_NE(saved.text.find("CHECK1-imports.txt"), std::string::npos) << saved.text;
    }
    EXPECT_EQ(ReadBytes(folder / "CHECK1-imports.txt"), good);

    SetReadOnlyMedia(true);
    // The switch does not stop the test's own writes, so the unchanged bytes below show that the
    // code held back, not that Windows refused.
    WriteBytes(folder / "CHECK1-imports.txt", good.substr(0, 10));
    AdditionLoad load = Load();
    EXPECT_EQ(load.status, AdditionLoad::Damaged);
    // Unlike the damaged file on writable media, this one gets no backup copy, so a save must not
    // replace it.
    EXPECT_FALSE(load.maySave);
    EXPECT_FALSE(SaveAdditionFile(account, "imports", 1, {}).ok);
    EXPECT_EQ(ReadBytes(folder / "CHECK1-imports.txt"), good.substr(0, 10));
    EXPECT_FALSE(Exists(folder / "Backup"));
}

TEST_F(AdditionFileWinTest, FailedSaveLeavesTheOldFile) {
    std::string good = EncodeAdditionFile("imports", 1, {{"FITID-1"}});
    WriteBytes(folder / "CHECK1-imports.txt", good);
    FileFaultPlan plan;
    plan.failWriteNumber = 1;
    SetFileFaultPlan(plan);
    EXPECT_FALSE(SaveAdditionFile(account, "imports", 1, {{"FITID-2"}}).ok);
    ClearFileFaultPlan();
    EXPECT_EQ(ReadBytes(folder / "CHECK1-imports.txt"), good);
    // The listing also shows that the failed save left no temporary file behind.
    EXPECT_EQ(folder.Listing(), "CHECK1-imports.txt CHECK1.CKB");
}

TEST_F(AdditionFileWinTest, DeletingTheAccountsFilesLeavesOthers) {
    // CHECK10 begins with CHECK1, so matching on the bare prefix would delete another account's
    // file.
    for (const char* name : {"CHECK1-imports.txt", "CHECK1-schedule.txt", "CHECK10-imports.txt"})
        WriteBytes(folder / name, "x");
    EXPECT_TRUE(DeleteAdditionFiles(account).empty());
    EXPECT_EQ(folder.Listing(), "CHECK1.CKB CHECK10-imports.txt");
}

}  // namespace
