// A save that cannot go ahead: one message naming the cause Windows reports,
// the old file kept byte for byte, and no word of a save that did not happen.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "core/register.h"
#include "storage/account_backup.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "storage/app_paths.h"
#include "storage/options_save_failure_win.h"
#include "storage/replace_file_win.h"
#include "storage/save_failure_win.h"
#include "win/storage/storage_files.h"
#include "win/support/dialog_answerer.h"
#include "register_view/save_account.h"
#include "win/support/test_window.h"

namespace {

// Names no file, unlike the builders below, so the full-drive case ignores the account path it is
// handed.
const char* const DiskFullText =
    "Cannot save Checkbook data because there is not enough free disk space.\n"
    "Delete files to free disk space and then try again.";

// These builders give the whole message, not a fragment, because the first test compares for
// equality: a changed word or line break in the program's text fails it.
std::string InUseText(const std::string& file) {
    return "Tillory cannot save the account: another program is using its file\n" + file +
           "\nClose that program, or wait until it has finished with the file, and then try again.";
}
std::string WriteProtectedText(const std::string& file) {
    return "Tillory cannot save the account: the drive is write-protected.\n" + file +
           "\nTurn off the drive's write protection and then try again.";
}
std::string GoneText(const std::string& file) {
    return "Tillory cannot save the account: its drive or folder cannot be found.\n" + file +
           "\nThe drive may have been removed. Put it back and then try again.";
}
// Takes the folder without its trailing separator, since the message quotes the name of the file
// that stands in its place.
std::string NotAFolderText(const std::string& folder) {
    return "Tillory cannot save the account: " + folder +
           " is a file, not a folder.\nMove or rename that file, and then try again.";
}
std::string AccessDeniedText(const std::string& file) {
    return "Tillory cannot save the account: Windows does not allow it to write\n" + file +
           "\nThe file may be marked read-only, the folder may be one you cannot change, or the drive "
           "may be write-protected.";
}

// The account, the ledger, the fault plan and the backup notice are shared by the whole test
// program, so this fixture resets them around each test. TearDown also runs after a failed ASSERT,
// which keeps a broken test from spoiling the next.
class SaveFailureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearFileFaultPlan();
        ResetBackupFailureNotice();
        for (std::string& s : TestAccount().info.strings) s.clear();
    }
    void TearDown() override {
        ClearFileFaultPlan();
        ResetBackupFailureNotice();
        TestLedger().ClearRegister();
        TestLedger().accountOpen = false;
        // The path would otherwise still name a file in a temporary folder that belonged to the
        // finished test.
        CopyToBuffer(TestAccount().path, "new");
    }
};

// Each cause is set up after the account was opened (its first save of the
// day, so a backup is due) and before a change is saved.
TEST_F(SaveFailureTest, EachCauseIsNamedOnceAndTheFileKeepsItsBytes) {
    struct Case {
        const char* name;
        // Sets up the fault; returns what must stay alive while the save runs.
        std::function<std::shared_ptr<void>(TempFolder&, const std::string& account)> fault;
        // A function rather than a string, because the path is known only once the case has its
        // own temporary folder.
        std::function<std::string(TempFolder&, const std::string& account)> text;
        bool backupBlocked;  // the day's copy cannot be made either
    };
    // A plain file that takes the name Backup stops a folder of that name from being made. It
    // outlasts ClearFileFaultPlan, so the later good save still has no copy and must tell of it.
    auto blockBackup = [](TempFolder& folder) { WriteBytes(folder / "Backup", "a file where the folder goes"); };
    // The plan is global and is cleared by the loop, so there is nothing to keep alive and the
    // pointer is empty.
    auto plan = [](FileFaultPlan p) {
        SetFileFaultPlan(p);
        return std::shared_ptr<void>();
    };
    const Case cases[] = {
        {"held by another program",
         [](TempFolder&, const std::string& account) {
             // A shared_ptr<void> made from a typed one still runs the right destructor, so the
             // file is let go when the loop drops the pointer.
             return std::shared_ptr<void>(std::make_shared<FileHolder>(account, 1500));
         },
         [](TempFolder&, const std::string& account) { return InUseText(account); }, false},
        {"full drive, no room for the backup either",
         [&](TempFolder& folder, const std::string&) {
             blockBackup(folder);
             FileFaultPlan p;
             p.failWriteNumber = 1;
             return plan(p);
         },
         [](TempFolder&, const std::string&) { return std::string(DiskFullText); }, true},
        {"write-protected drive",
         [&](TempFolder& folder, const std::string&) {
             blockBackup(folder);
             FileFaultPlan p;
             p.failCreate = true;
             return plan(p);
         },
         [](TempFolder&, const std::string& account) { return WriteProtectedText(account); }, true},
        {"drive removed",
         [](TempFolder& folder, const std::string&) {
             folder.Remove();
             return std::shared_ptr<void>();
         },
         [](TempFolder&, const std::string& account) { return GoneText(account); }, false},
        {"data folder replaced by a file",
         [](TempFolder& folder, const std::string&) {
             folder.Remove();
             // Path() ends with a separator, which is cut off to get a file name: "C:\T\x\" gives
             // "C:\T\x". The folder has to be removed first, as a file cannot take its name while
             // it exists.
             WriteBytes(folder.Path().substr(0, folder.Path().size() - 1), "not a folder");
             return std::shared_ptr<void>();
         },
         [](TempFolder& folder, const std::string&) {
             return NotAFolderText(folder.Path().substr(0, folder.Path().size() - 1));
         },
         false},
        {"read-only account file",
         [](TempFolder&, const std::string& account) {
             SetFileAttributesA(account.c_str(), FILE_ATTRIBUTE_READONLY);
             return std::shared_ptr<void>();
         },
         [](TempFolder&, const std::string& account) { return AccessDeniedText(account); }, false},
        {"replace refused",
         [&](TempFolder& folder, const std::string&) {
             blockBackup(folder);
             FileFaultPlan p;
             p.failReplace = true;
             return plan(p);
         },
         [](TempFolder&, const std::string& account) { return AccessDeniedText(account); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so without this a notice given in one case could
        // silence the next.
        ResetBackupFailureNotice();
        TempFolder folder;
        std::string account = folder / "CHECK1.CKB";
        std::string original = AccountBytes("Causes", 3);
        WriteBytes(account, original);
        ASSERT_TRUE(OpenAsCurrentAccount(account));
        // Changes the register in memory only, so the failed save has something to lose and the
        // later one writes bytes that differ from the original.
        TestLedger().tail->record.deposit = 12.5;
        DialogAnswerer answers;
        {
            // Set up only after the account has opened, because several faults would stop the
            // opening itself. The inner block ends the fault's life before the checks.
            std::shared_ptr<void> fault = c.fault(folder, account);
            EXPECT_FALSE(TestSave());
        }
        ClearFileFaultPlan();
        std::vector<std::string> shown = answers.CaptionsAndTexts();
        // Comparing the whole list proves there was exactly one box. Where the backup is blocked
        // too, it also proves that the failed save said nothing of the copy.
        EXPECT_EQ(shown, std::vector<std::string>{"[Error Saving File] " + c.text(folder, account)});
        EXPECT_TRUE(TestLedger().Modified());
        EXPECT_TRUE(TestAccount().saveFailed);
        // Undoes the read-only case, or the retry would be refused again. Where the file is gone
        // the call fails, and its result is ignored.
        SetFileAttributesA(account.c_str(), FILE_ATTRIBUTE_NORMAL);
        // Two cases take the folder away, leaving no old bytes to compare.
        if (Exists(folder.Path())) {
            EXPECT_EQ(ReadBytes(account), original);
            EXPECT_FALSE(Exists(folder / "CHECK1.CK~")) << "a temporary was left";
        }
        // The fault gone, the next save goes ahead; only then is a missing copy told.
        DeleteFileA(folder.Path().substr(0, folder.Path().size() - 1).c_str());  // the file in its place
        // Only those two cases need this pair of calls. In the other five DeleteFileA refuses a
        // directory and CreateDirectoryA finds it already there, so both fail and change nothing.
        CreateDirectoryA(folder.Path().c_str(), nullptr);
        answers.Clear();
        EXPECT_TRUE(TestSave());
        // The expected bytes come from the register in memory, so the 12.5 deposit must have
        // survived the failed save. Where the folder was removed, the file is written anew.
        EXPECT_EQ(ReadBytes(account), HeaderBytes("Causes") + RegisterBytes());
        std::vector<std::string> after;
        for (const RecordedMessageBox& box : answers.Boxes()) after.push_back(box.text);
        EXPECT_EQ(after,
                  c.backupBlocked ? std::vector<std::string>{BackupFailedText} : std::vector<std::string>{});
    }
}

}  // namespace

// Causes that need a look at the disk, and errors no test here can bring about.
TEST_F(SaveFailureTest, ErrorsMapToTheirCauses) {
    TempFolder folder;
    std::string account = folder / "CHECK1.CKB";
    WriteBytes(account, AccountBytes("Mapped", 1));
    struct Case {
        DWORD error;
        SaveFailure cause;
    };
    // Nobody holds the account file while this table runs, so ERROR_ACCESS_DENIED stays
    // AccessDenied here; the block below gets FileInUse from the same error.
    const Case cases[] = {
        {ERROR_HANDLE_DISK_FULL, SaveFailure::DiskFull},
        {ERROR_LOCK_VIOLATION, SaveFailure::FileInUse},
        {ERROR_NOT_READY, SaveFailure::DriveGone},
        {ERROR_INVALID_DRIVE, SaveFailure::DriveGone},
        {ERROR_PATH_NOT_FOUND, SaveFailure::DriveGone},
        {ERROR_ACCESS_DENIED, SaveFailure::AccessDenied},
        {ERROR_CRC, SaveFailure::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(SaveFailureOf(c.error, account), c.cause) << c.error;
    {
        // A replace refused while another program holds the file is that program's doing.
        FileHolder holder(account, 300);
        // Without a real hold the next check would test the table's case again.
        ASSERT_TRUE(holder.Holds());
        EXPECT_EQ(SaveFailureOf(ERROR_ACCESS_DENIED, account), SaveFailure::FileInUse);
    }
    std::string other = SaveFailureMessage(ERROR_CRC, account);
    // rfind with position 0 looks only at the start, so a result of 0 means the message begins
    // with this text.
    EXPECT_EQ(other.rfind(
                  "Tillory cannot save the account: Windows reports an error for its file\n" + account + "\n", 0),
              0u)
        << other;
    // 23 is the value of ERROR_CRC.
    EXPECT_NE(other.find("(error 23)"), std::string::npos) << other;
    // Windows' wording varies with its language, so only length is checked. The fixed opening
    // takes 72 characters besides the path and "(error 23)" 10 more, 82 in all; passing 90 needs
    // further text.
    EXPECT_GT(other.size(), account.size() + 90) << "Windows' own words are missing: " << other;
}

// The settings box names the causes an account save names, from the same
// errors and the same look at the disk.
TEST_F(SaveFailureTest, SettingsMessagesNameTheCausesOfAccountSaves) {
    TempFolder folder;
    std::string optionsFolder = folder / "CKoptions";
    ASSERT_TRUE(CreateDirectoryA(optionsFolder.c_str(), nullptr));
    std::string options = optionsFolder + "\\Options.dta";
    WriteBytes(options, "settings");
    struct Case {
        DWORD error;
        std::string cause;
    };
    // The first two rows expect the folder to be called missing although it exists, so there the
    // error alone decides the cause.
    const Case cases[] = {
        {ERROR_NOT_READY, "the folder " + optionsFolder + " is not there and could not be made"},
        {ERROR_DEVICE_REMOVED, "the folder " + optionsFolder + " is not there and could not be made"},
        {ERROR_USER_MAPPED_FILE, "another program is using it"},
        {ERROR_ACCESS_DENIED,
         "Windows denied access (the folder or the file is read-only, or you may not write there)"},
    };
    for (const Case& c : cases) {
        std::string text = SettingsNotSavedText(options, c.error, false);
        // The colon before and the full stop and line break after pin the cause at both ends, so
        // extra words in it fail while the rest of the message stays free.
        EXPECT_NE(text.find(": " + c.cause + ".\n"), std::string::npos) << c.error << ": " << text;
    }
    FileHolder holder(options, 300);
    ASSERT_TRUE(holder.Holds());
    // The same error as the table's last row, yet another cause: only the hold on the file
    // differs, so the text must depend on the state of the disk too.
    std::string held = SettingsNotSavedText(options, ERROR_ACCESS_DENIED, false);
    EXPECT_NE(held.find(": another program is using it.\n"), std::string::npos) << held;
}
