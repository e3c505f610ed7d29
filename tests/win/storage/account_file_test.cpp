/*
 * Checks that account files survive loading and saving byte for byte, and that damaged files, odd
 * paths and failing disk steps end in the right message and state. Most tests build a file from
 * byte helpers, open it into the shared ledger and account, change a record in memory, call
 * TestSave and compare the bytes on disk. An account has to be opened before a save can succeed.
 * The ledger, the account and the file fault plan are shared between tests, so the fixture resets
 * them, while each test has its own folder and dialog answerer.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <limits>

#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/account_backup.h"
#include "storage/account_file.h"
#include "storage/account_image.h"
#include "storage/acct_info.h"
#include "storage/data_file_win.h"
#include "storage/replace_file_win.h"
#include "win/storage/storage_files.h"
#include "portable/storage/log_capture.h"
#include "win/support/dialog_answerer.h"
#include "register_view/save_account.h"
#include "register_view/load_account.h"
#include "win/support/test_window.h"

namespace {

class AccountFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A plan left from an earlier test would make this test's own file writes fail.
        ClearFileFaultPlan();
        TestLedger().ClearRegister();
        TestLedger().accountOpen = false;
        TestLedger().DiscardChanges();
        // Only the plain header is zeroed with memset. The info strings are std::string objects,
        // which a memset would corrupt, so they are cleared one by one.
        std::memset(&TestAccount().header, 0, sizeof TestAccount().header);
        for (std::string& s : TestAccount().info.strings) s.clear();
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early and can skip its own ClearFileFaultPlan, so the plan
        // is also cleared here.
        ClearFileFaultPlan();
        TestLedger().ClearRegister();
        TestLedger().accountOpen = false;
        // Otherwise the shared account would go on naming a file in this test's folder.
        CopyToBuffer(TestAccount().path, "new");
    }

    TempFolder folder;
    DialogAnswerer answers;
};

// A record whose payment and deposit are both the given value.
std::string DamagedAmountRecord(double amount) {
    std::string r = RecordBytes(9);
    // Payment lies at offset 112 and deposit at 120, eight bytes each, so together they fill the
    // end of the 128-byte record.
    std::memcpy(&r[112], &amount, 8);
    std::memcpy(&r[120], &amount, 8);
    return r;
}

TEST_F(AccountFileTest, LoadRecoveryTable) {
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        bool loads;
        size_t records;
        // Null means the load must show no box. An empty string means the message that contains
        // the path, which is built in the loop because the folder is known only at run time.
        const char* text;  // expected message, or null
        const char* caption;
    };
    const std::string notAccount = "This is not a Checkbook file or the file has been damaged.";
    // The date and description listed are those of RecordBytes(9), the record DamagedAmountRecord
    // spoils.
    const std::string setAside =
        "1 transaction has an amount Tillory cannot show; it is kept unchanged at the start of the account file, "
        "outside the register and its balances.\n"
        "\n    20240110  Transaction 9";
    // A header alone loads as one blank transaction, hence the count of 1. 127 bytes is one short
    // of a header and is refused as a wrong file type, while a missing file gives a read error.
    // The last two files hold four records, of which three reach the register.
    const Case cases[] = {
        {"header only", true, HeaderBytes("Plain"), true, 1, nullptr, nullptr},
        {"three records and 50 trailing bytes", true, AccountBytes("Plain", 3) + std::string(50, 'x'), true, 3,
         nullptr, nullptr},
        {"side-file marker 08", true, HeaderBytes("Plain", 0x08) + RecordBytes(0), false, 0, notAccount.c_str(),
         "File Type Error"},
        {"empty file", true, "", false, 0, notAccount.c_str(), "File Type Error"},
        {"127 bytes", true, HeaderBytes("Plain").substr(0, 127), false, 0, notAccount.c_str(), "File Type Error"},
        {"missing", false, "", false, 0, "", "File Read Error"},
        // Set aside, said once; the others open.
        {"a payment that is not a number", true,
         AccountBytes("Plain", 3) + DamagedAmountRecord(std::numeric_limits<double>::quiet_NaN()), true, 3,
         setAside.c_str(), "Tillory"},
        {"a negative deposit", true, AccountBytes("Plain", 3) + DamagedAmountRecord(-5.0), true, 3,
         setAside.c_str(), "Tillory"},
    };
    for (const Case& c : cases) {
        std::string path = folder / "CHECK1.CKB";
        // All cases share one path, so without this the missing case would find the 127-byte file
        // of the case before it.
        DeleteFileA(path.c_str());
        if (c.present) WriteBytes(path, c.bytes);
        answers.Clear();
        TestLedger().ClearRegister();
        EXPECT_EQ(LoadAccountFile(path.c_str(), TestAccount()), c.loads) << c.name;
        EXPECT_EQ(TestLedger().Count(), c.records) << c.name;
        if (c.loads) {
            EXPECT_STREQ(TestAccount().header.accountName, "Plain") << c.name;
            // Dropping the first 128 bytes removes the header, so the name "x" does not matter.
            // The blank transaction of a header-only file is all zero bytes. For the files with a
            // damaged amount this shows that the three good records arrive unchanged and in order.
            EXPECT_EQ(RegisterBytes().substr(0, 128 * 3),
                      c.records == 1 ? std::string(128, '\0') : AccountBytes("x", 3).substr(128))
                << c.name;
        }
        if (!c.text) {
            EXPECT_TRUE(answers.Boxes().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(answers.Boxes().size(), 1u) << c.name;
        std::string expected = *c.text ? c.text : "Unable to open account " + path + ".";
        EXPECT_EQ(answers.Boxes()[0].text, expected) << c.name;
        EXPECT_EQ(answers.Boxes()[0].caption, c.caption) << c.name;
    }
}

TEST_F(AccountFileTest, RecordCountFollowsTheFileSize) {
    struct Case {
        uint64_t size;
        uint64_t count;
    };
    // Whole records after the 128-byte header; a cut-off last one is not counted.
    const Case cases[] = {{0, 0}, {100, 0}, {128, 0}, {255, 0}, {128 + 128 * 3 + 50, 3}, {128 * 11, 10}};
    for (const Case& c : cases) EXPECT_EQ(AccountRecordCount(c.size), c.count) << c.size;
}

TEST_F(AccountFileTest, DiagnosticLinesOfTheDataFile) {
    LogCapture log;
    EXPECT_EQ(TheDataFile().MoveFilePointerPastACCOUNTDATA(), -1);
    std::string missing = folder / "NONE.CKB";
    EXPECT_EQ(TheDataFile().OpenFileForReading(missing.c_str()), 0);
    // The messages must come in this order: the attribute change is tried before the file is
    // opened, and both report error 2, file not found. The path follows as a message of its own.
    std::vector<std::string> expected = {
        "Error: DataFile::MoveFilePointerPastACCOUNTDATA: File is not open ",
        "DataFile::OpenFileForReading: SetFileAttributes: error 2",
        "DataFile::OpenFileForReading: CreateFile: m_hFile -1, error 2",
        missing,
    };
    EXPECT_EQ(log.Messages(), expected);
}

TEST_F(AccountFileTest, ReadOnlyAccountOpensAndBecomesNormal) {
    std::string path = folder / "SAMPLE.CKB";
    WriteBytes(path, AccountBytes("Read only", 2));
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    EXPECT_EQ(TestLedger().Count(), 2u);
    // A failed GetFileAttributesA returns all bits set, so a vanished file would fail this check
    // too.
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN), 0u);
    EXPECT_TRUE(answers.Boxes().empty());
}

TEST_F(AccountFileTest, SaveOfFiveHundredKeepsTheHeaderByteForByte) {
    std::string path = folder / "CHECK1.CKB";
    std::string original = AccountBytes("Five hundred", 500);
    WriteBytes(path, original);
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    ASSERT_EQ(TestLedger().Count(), 500u);
    // Marked modified with no real change, so the save has to reproduce the file exactly: 128 +
    // 500 * 128 = 64128 bytes.
    TestLedger().MarkModified();
    EXPECT_TRUE(TestSave());
    std::string saved = ReadBytes(path);
    EXPECT_EQ(saved.size(), 64128u);
    EXPECT_EQ(saved, original);
    EXPECT_FALSE(TestLedger().Modified());
    EXPECT_TRUE(answers.Boxes().empty());
    // Only the account, its side file and the day's backup folder are left: no temporary.
    EXPECT_EQ(folder.Listing(), "Backup CHECK1.CKB CHECK1I.CKB");
    EXPECT_EQ(ReadBytes(folder / "CHECK1I.CKB").size(), 44u);
}

TEST_F(AccountFileTest, SaveDropsTrailingBytesAndWritesChanges) {
    std::string path = folder / "CHECK1.CKB";
    WriteBytes(path, AccountBytes("Trailing", 3) + std::string(50, 'x'));
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    TestLedger().tail->record.deposit = 99.5;
    ASSERT_TRUE(TestSave());
    std::string expected = AccountBytes("Trailing", 3);
    double deposit = 99.5;
    // The third record starts at 128 * 3 = 384, after the header and two records, so its deposit
    // is at 504. The expected file ends at 512, without the 50 trailing bytes.
    std::memcpy(&expected[128 * 3 + 120], &deposit, 8);
    EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(AccountFileTest, HeaderOnlyFileOfANewAccount) {
    ACCOUNTDATA header = {};
    header.fileMarker = AccountFileMarker;
    std::strcpy(header.accountName, "Fresh");
    std::string path = folder / "CHECK1.CKB";
    std::string failure;
    ASSERT_TRUE(WriteAccountHeaderFile(path.c_str(), header, failure)) << failure;
    EXPECT_EQ(ReadBytes(path), std::string(reinterpret_cast<const char*>(&header), 128));
    ACCOUNTDATA back;
    ASSERT_TRUE(ReadAccountFileHeader(path.c_str(), back));
    EXPECT_STREQ(back.accountName, "Fresh");
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    // The file holds no records, yet the register gets one row, as in the header-only case of
    // LoadRecoveryTable.
    EXPECT_EQ(TestLedger().Count(), 1u);  // one blank transaction
}

TEST_F(AccountFileTest, NoOpenAccountToSave) {
    // SetUp left accountOpen false and nothing is opened here, so the save must refuse with a
    // single message.
    EXPECT_FALSE(TestSave());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "There is no open account to save.");
    EXPECT_EQ(answers.Boxes()[0].caption, "File Error");
}

TEST_F(AccountFileTest, RemovedFolderIsNamedAndKeepsTheRegister) {
    std::string path = folder / "CHECK1.CKB";
    WriteBytes(path, AccountBytes("Removed", 4));
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    std::string before = RegisterBytes();
    folder.Remove();
    TestLedger().MarkModified();
    EXPECT_FALSE(TestSave());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, SaveFailureText(SaveFailure::DriveGone, path, ""));
    EXPECT_EQ(answers.Boxes()[0].caption, "Error Saving File");
    // After a failed save the register, the open flag and the modified mark all stay, so the data
    // can still be saved later.
    EXPECT_TRUE(TestLedger().Modified());
    EXPECT_TRUE(TestLedger().accountOpen);
    EXPECT_EQ(RegisterBytes(), before);
    // The next save really tries again.
    CreateDirectoryA(folder.Path().c_str(), nullptr);
    answers.Clear();
    // The folder is now empty, so this save has to work with no old account file to replace.
    EXPECT_TRUE(TestSave());
    EXPECT_EQ(ReadBytes(path), AccountBytes("Removed", 4));
    EXPECT_TRUE(answers.Boxes().empty());
}

TEST_F(AccountFileTest, WriteProtectedAccountFileIsKept) {
    std::string path = folder / "CHECK1.CKB";
    std::string original = AccountBytes("Protected", 2);
    WriteBytes(path, original);
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    TestLedger().head->record.payment = 5;
    // Set after opening, because opening removes the read-only attribute, as
    // ReadOnlyAccountOpensAndBecomesNormal shows.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(TestSave());
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Error Saving File");
    EXPECT_TRUE(TestLedger().Modified());
    EXPECT_EQ(ReadBytes(path), original);
    EXPECT_EQ(folder.Listing(), "CHECK1.CKB CHECK1I.CKB");  // no backup for a save that could not go ahead
}

// A temporary left read-only by an earlier run does not stop the save.
TEST_F(AccountFileTest, AReadOnlyLeftoverTemporaryIsReplaced) {
    std::string path = folder / "CHECK1.CKB";
    std::string temp = folder / "CHECK1.CK~";
    WriteBytes(path, AccountBytes("Leftover", 2));
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    // The stale file has another name and one record instead of two, so any of its bytes that
    // reached the account would show in the comparison.
    WriteBytes(temp, AccountBytes("Stale", 1));
    ASSERT_TRUE(SetFileAttributesA(temp.c_str(), FILE_ATTRIBUTE_READONLY));
    TestLedger().tail->record.deposit = 7.25;
    ASSERT_TRUE(TestSave());
    std::string expected = AccountBytes("Leftover", 2);
    double deposit = 7.25;
    std::memcpy(&expected[128 * 2 + 120], &deposit, 8);
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_FALSE(Exists(temp));
    // The read-only attribute of the leftover must not pass to the account file that replaces the
    // old one.
    EXPECT_EQ(GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    EXPECT_TRUE(answers.Boxes().empty());
}

// Names outside the ANSI code page and paths past the old 260-character
// limit open and save like any other; only a path too long for the program's
// buffers is refused, and never cut into another file's name.
TEST_F(AccountFileTest, NonAnsiAndLongPathsLoadAndSaveAndTooLongOnesAreRefusedNotCut) {
    std::string deep = folder.Path() + std::string(120, 'd');
    // The outer folder has to exist before the inner one is made. The two long names together take
    // the path past 260 characters, which the assertion below confirms.
    ASSERT_TRUE(MakeFolder(deep));
    deep += "\\\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E " + std::string(120, 'e');  // 日本語
    ASSERT_TRUE(MakeFolder(deep));
    const std::string paths[] = {
        folder / "money \xF0\x9F\x92\xB0 box.CKB",  // 💰
        deep + "\\CHECK1.CKB",
    };
    ASSERT_GT(paths[1].size(), 260u);
    for (const std::string& path : paths) {
        WriteBytes(path, AccountBytes("Far away", 3));
        ASSERT_TRUE(OpenAsCurrentAccount(path)) << path;
        EXPECT_EQ(TestLedger().Count(), 3u) << path;
        TestLedger().tail->record.deposit = 7.25;
        TestLedger().MarkModified();
        EXPECT_TRUE(TestSave()) << path;
        std::string expected = AccountBytes("Far away", 3);
        double deposit = 7.25;
        std::memcpy(&expected[128 * 3 + 120], &deposit, 8);
        EXPECT_EQ(ReadBytes(path), expected) << path;
        // The side file's name is the path without its four-character extension plus "I.CKB", so
        // CHECK1.CKB goes with CHECK1I.CKB.
        EXPECT_TRUE(Exists(path.substr(0, path.size() - 4) + "I.CKB")) << path;
        // Each box is reported with its text, which says more than a failed count. The list is
        // then cleared so that the next path starts empty.
        for (const auto& box : answers.Boxes()) ADD_FAILURE() << path << ": " << box.textUtf8;
        answers.Clear();
    }

    // The folder and the letters make PathBufferSize + 10 characters and the extension adds four,
    // so the path is too long whatever the length of the temporary folder.
    std::string longPath = folder.Path() + std::string(PathBufferSize + 10 - folder.Path().size(), 'a') + ".CKB";
    // The same path cut to fit the buffer must never be touched.
    std::string cut = longPath.substr(0, DataFilePathSize - 1);
    EXPECT_FALSE(LoadAccountFile(longPath.c_str(), TestAccount()));
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].textUtf8, "Unable to open account " + longPath + ".");
    EXPECT_EQ(answers.Boxes()[0].caption, "File Read Error");
    EXPECT_FALSE(Exists(cut));
}

// Every write of a save (account chunks, then the side file's values), the
// flush, the replace and the creation fail in turn: the account file is always
// either the old one or the new one, whole.
TEST_F(AccountFileTest, InterruptedSaveLeavesTheOldOrTheNewFile) {
    const int records = 20000;  // about 2.5 MB: several chunks
    std::string path = folder / "CHECK1.CKB";
    std::string side = folder / "CHECK1I.CKB";
    std::string oldBytes = AccountBytes("Interrupted", records);
    WriteBytes(path, oldBytes);
    ASSERT_TRUE(OpenAsCurrentAccount(path));
    // The first string differs between the old and the new state, so the two side files can be
    // told apart by their bytes.
    TestAccount().info.strings[0] = "Old bank";
    ASSERT_TRUE(SaveAcctInfo(path.c_str(), TestAccount().info));
    std::string oldSide = ReadBytes(side);

    // A clean run first, to learn the new bytes and the number of writes.
    TestLedger().tail->record.deposit = 1.0;
    TestAccount().info.strings[0] = "New bank";
    // Built from the register and not read back from a save, so the clean run is itself checked
    // against it.
    std::string newBytes = HeaderBytes("Interrupted") + RegisterBytes();
    // Today's backup (written through the same seam) is made now, so the
    // counted run below holds the save's writes alone.
    BackUpBeforeReplace(path.c_str());
    FileFaultPlan counting;
    // A plan with no failure set only counts. The count starts again here, since the side file and
    // backup written earlier are not part of the total checked below.
    SetFileFaultPlan(counting);
    ASSERT_TRUE(TestSave());
    int totalWrites = FileWritesSoFar();
    std::string newSide = ReadBytes(side);
    ASSERT_EQ(ReadBytes(path), newBytes);
    ASSERT_NE(newSide, oldSide);
    // Header and records in 1 MB chunks.
    int accountWrites = ((records + 1) * 128 + (1 << 20) - 1) / (1 << 20);
    ASSERT_EQ(totalWrites, accountWrites + 17);  // the side file: 8 strings (2 writes each) and a long

    for (int shortWrite = 0; shortWrite < 2; ++shortWrite) {
        for (int n = 1; n <= totalWrites; ++n) {
            // The run before may have replaced either file, so both start as the old ones again.
            // The register is not reloaded and keeps the new values.
            WriteBytes(path, oldBytes);
            WriteBytes(side, oldSide);
            answers.Clear();
            FileFaultPlan plan;
            plan.failWriteNumber = n;
            plan.shortWrite = shortWrite != 0;
            SetFileFaultPlan(plan);
            // A successful save clears the mark, so it is set for each run. Otherwise the Modified
            // check could not tell a failure from a success.
            TestLedger().MarkModified();
            bool saved = TestSave();
            ClearFileFaultPlan();
            // Writes 1 to 3 belong to the account and 4 to 20 to the side file. An account fault
            // fails the save with one box, keeps the mark and the old account, and still writes
            // the new side file. A side-file fault keeps the old side file but counts as a
            // successful save, without a message.
            bool accountFault = n <= accountWrites;
            EXPECT_EQ(saved, !accountFault) << n;
            // Compared as a bool so that a failure does not print megabytes of file content.
            EXPECT_EQ(ReadBytes(path) == (accountFault ? oldBytes : newBytes), true) << "write " << n;
            EXPECT_EQ(ReadBytes(side) == (accountFault ? newSide : oldSide), true) << "write " << n;
            EXPECT_EQ(TestLedger().Modified(), accountFault) << n;
            EXPECT_EQ(answers.Boxes().size(), accountFault ? 1u : 0u) << n;
            EXPECT_EQ(folder.Listing(), "Backup CHECK1.CKB CHECK1I.CKB") << n;
        }
    }

    struct StepCase {
        const char* name;
        FileFaultPlan plan;
        SaveFailure cause;  // the error each step's seam gives
    };
    FileFaultPlan flush, replace, create;
    flush.failFlush = true;
    replace.failReplace = true;
    create.failCreate = true;
    const StepCase steps[] = {{"flush", flush, SaveFailure::DiskFull},
                              {"replace", replace, SaveFailure::AccessDenied},
                              {"create", create, SaveFailure::WriteProtected}};
    // Unlike a numbered write fault, which hits one file, these plans fail the step for the
    // account and the side file alike, so both stay old. There is still only one box, the
    // account's.
    for (const StepCase& s : steps) {
        WriteBytes(path, oldBytes);
        WriteBytes(side, oldSide);
        answers.Clear();
        SetFileFaultPlan(s.plan);
        EXPECT_FALSE(TestSave()) << s.name;
        ClearFileFaultPlan();
        EXPECT_EQ(ReadBytes(path) == oldBytes, true) << s.name;
        EXPECT_EQ(ReadBytes(side) == oldSide, true) << s.name;  // its save failed the same way
        // The last run of the loop above ended with the mark cleared and nothing here sets it, so
        // the failed TestSave itself has to leave it set.
        EXPECT_TRUE(TestLedger().Modified()) << s.name;
        ASSERT_EQ(answers.Boxes().size(), 1u) << s.name;
        EXPECT_EQ(answers.Boxes()[0].text, SaveFailureText(s.cause, path, "")) << s.name;
        EXPECT_EQ(folder.Listing(), "Backup CHECK1.CKB CHECK1I.CKB") << s.name;
    }
}

}  // namespace
