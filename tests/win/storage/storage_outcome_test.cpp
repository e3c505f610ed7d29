// Storage says what a save or a load has to tell in what it returns, and
// shows nothing itself: a caller can run it with no one to answer a box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/register.h"
#include "storage/account_backup.h"
#include "storage/account_file.h"
#include "storage/app_paths.h"
#include "storage/read_only_media.h"
#include "storage/replace_file_win.h"
#include "storage/save_failure.h"
#include "win/storage/storage_files.h"
#include "win/support/dialog_answerer.h"
#include "win/support/test_window.h"

namespace {

// Turns each Outcome into one line such as "utf8 [caption] text", so one vector comparison covers
// the flags, the caption, the text, the number of messages and their order.
std::vector<std::string> Said(const std::vector<Outcome>& messages) {
    std::vector<std::string> said;
    for (const Outcome& m : messages)
        said.push_back((m.ok ? "ok " : "") + std::string(m.textIsUtf8 ? "utf8 " : "") + "[" + m.caption + "] " +
                       m.text);
    return said;
}

class StorageOutcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fault plan and the note that a backup failure was told both outlast a save, so each
        // test starts by clearing them as well as ending that way.
        ClearFileFaultPlan();
        ResetBackupFailureNotice();
    }
    void TearDown() override {
        ClearFileFaultPlan();
        ResetBackupFailureNotice();
        SetReadOnlyMedia(false);
        TestLedger().ClearRegister();
        TestLedger().accountOpen = false;
        CopyToBuffer(TestAccount().path, "new");
    }
    DialogAnswerer boxes;  // records any box; none may appear
};

// The cases share one folder and one account and must run in this order. The third leaves a file
// named Backup behind, so the fourth saves but still cannot make its copy, and the fifth meets the
// same obstacle in silence because the notice was given once. The third expects the save error
// alone, so a failed save must not use up that notice.
TEST_F(StorageOutcomeTest, SaveReturnsItsMessagesInOrder) {
    TempFolder folder;
    std::string account = folder / "CHECK1.CKB";
    const std::string writeProtected = "Tillory cannot save the account: the drive is write-protected.\n" +
                                       account + "\nTurn off the drive's write protection and then try again.";
    struct Case {
        const char* name;
        // Runs after the load and the edit, just before the save. As a plain function pointer it
        // can capture nothing, so the folder comes in as an argument.
        void (*before)(TempFolder& folder);
        bool saved;
        bool modifiedAfter;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"read-only media refuses the change",
         [](TempFolder&) { SetReadOnlyMedia(true); },
         false,
         true,
         {"[" + std::string(ReadOnlyMediaCaption) + "] " + ReadOnlyMediaText}},
        {"no open account",
         [](TempFolder&) { TestLedger().accountOpen = false; },
         false,
         false,  // nothing to keep the change for
         {"[File Error] There is no open account to save."}},
        {"write-protected drive, and no room for the backup",
         [](TempFolder& f) {
             // This file is not removed after the case, whereas the fault plan set below is
             // cleared right after the save.
             WriteBytes(f / "Backup", "a file where the folder goes");
             FileFaultPlan p;
             p.failCreate = true;
             SetFileFaultPlan(p);
         },
         false,
         true,
         {"utf8 [" + std::string(SaveErrorCaption) + "] " + writeProtected}},
        {"the fault gone: saved, without its backup copy",
         [](TempFolder&) {},
         true,
         false,
         {"[" + std::string(BackupFailedCaption) + "] " + BackupFailedText}},
        {"saved again: the missing copy was told already", [](TempFolder&) {}, true, false, {}},
    };
    WriteBytes(account, AccountBytes("Outcomes", 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again replaces the edit that a refused save left in memory, so each case begins
        // from what the file holds.
        ASSERT_TRUE(LoadAccount(account.c_str(), TestAccount()).loaded);
        CopyToBuffer(TestAccount().path, account.c_str());
        TestLedger().accountOpen = true;
        // The file was written with three records, so the list has a tail to change.
        TestLedger().tail->record.deposit += 1.0;
        TestLedger().MarkModified();
        c.before(folder);
        SaveResult result = TestSaveResult();
        // Faults are lifted before the checks, so the next case can load its account and meets
        // only the trouble it sets up itself.
        ClearFileFaultPlan();
        SetReadOnlyMedia(false);
        EXPECT_EQ(result.saved, c.saved);
        EXPECT_EQ(Said(result.messages), c.said);
        EXPECT_EQ(TestLedger().Modified(), c.modifiedAfter);
    }
    // A box shown by any case would have been recorded and answered, so it fails the test here
    // instead of leaving it waiting.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(StorageOutcomeTest, LoadReturnsItsMessages) {
    TempFolder folder;
    std::string missing = folder / "NONE.CKB";
    std::string notAccount = folder / "EMPTY.CKB";
    // An empty file can be opened, so this load fails on its contents and not on the open, which
    // gives a different message from the missing file.
    WriteBytes(notAccount, "");
    struct Case {
        std::string path;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {missing, {"utf8 [File Read Error] Unable to open account " + missing + "."}},
        {notAccount, {"[File Type Error] This is not a Checkbook file or the file has been damaged."}},
    };
    for (const Case& c : cases) {
        LoadResult result = LoadAccount(c.path.c_str(), TestAccount());
        EXPECT_FALSE(result.loaded) << c.path;
        EXPECT_EQ(Said(result.messages), c.said) << c.path;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
