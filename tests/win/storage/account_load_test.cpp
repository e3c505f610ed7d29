// Loading an account file: one read of the whole file, then the same
// decoding and checks the portable tests and the fuzzer run.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>

#include "core/register.h"
#include "storage/app_paths.h"
#include "storage/account_file.h"
#include "storage/acct_info.h"
#include "storage/replace_file_win.h"
#include "storage/account_file_match_win.h"
#include "win/storage/storage_files.h"
#include "win/support/dialog_answerer.h"
#include "register_view/save_account.h"
#include "register_view/load_account.h"
#include "win/support/test_window.h"

namespace {

class AccountLoadTest : public ::testing::Test {
protected:
    void SetUp() override { TestLedger().ClearRegister(); }
    void TearDown() override {
        TestLedger().ClearRegister();
        TestLedger().accountOpen = false;
        CopyToBuffer(TestAccount().path, "new");
    }
    TempFolder folder;
    DialogAnswerer answers;
};

// Works on its own copy of the record. The date key lies at 2 to 10 with its terminator, the year
// at 11 and the day of the year at 13, both 16 bits wide. The key may have at most 8 characters,
// or it would lose its terminator and run into the year.
std::string WithDate(std::string record, const char* key, uint16_t year, uint16_t dayOfYear) {
    std::memset(&record[2], 0, 9);
    std::memcpy(&record[2], key, std::strlen(key));
    std::memcpy(&record[11], &year, 2);
    std::memcpy(&record[13], &dayOfYear, 2);
    return record;
}

// A date the grid cannot show never refuses the account: the record is set
// aside with its bytes, said once, and the others open.
TEST_F(AccountLoadTest, StoredDatesNoBuildWritesAreSetAsideAndTheRestOpens) {
    struct Case {
        const char* name;
        std::string record;
        bool shown;
    };
    const std::string blank(128, '\0');
    std::string undatedWithText = blank;
    undatedWithText[22] = 'x';
    const Case cases[] = {
        {"leap day", WithDate(RecordBytes(1), "20240229", 2024, 60), true},
        {"blank new row", blank, true},
        {"all nines", WithDate(RecordBytes(1), "99999999", 9999, 1), false},
        {"month 13", WithDate(RecordBytes(1), "20241301", 2024, 336), false},
        {"February 30", WithDate(RecordBytes(1), "20230230", 2023, 61), false},
        {"letters", WithDate(RecordBytes(1), "2024ab01", 2024, 1), false},
        {"no date but a description", undatedWithText, false},
    };
    for (const Case& c : cases) {
        std::string path = folder / "CHECK1.CKB";
        std::string bytes = AccountBytes("Dates", 2) + c.record;
        WriteBytes(path, bytes);
        answers.Clear();
        TestLedger().ClearRegister();
        EXPECT_TRUE(LoadAccountFile(path.c_str(), TestAccount())) << c.name;
        EXPECT_EQ(ReadBytes(path), bytes) << c.name;
        if (c.shown) {
            EXPECT_EQ(TestLedger().Count(), 3u) << c.name;
            EXPECT_TRUE(answers.Boxes().empty()) << c.name;
            continue;
        }
        EXPECT_EQ(TestLedger().Count(), 2u) << c.name;
        ASSERT_EQ(TestLedger().setAside.size(), 1u) << c.name;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&TestLedger().setAside[0]), 128), c.record) << c.name;
        ASSERT_EQ(answers.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(answers.Boxes()[0].text.rfind(
                      "1 transaction has a date Tillory cannot show; it is kept unchanged "
                      "at the start of the account file, outside the register and its balances.",
                      0),
                  0u)
            << answers.Boxes()[0].text;
        EXPECT_EQ(answers.Boxes()[0].caption, "Tillory") << c.name;
    }
}

TEST_F(AccountLoadTest, RecordsStoredOutOfOrderArePutInOrder) {
    // Transactions 60, 2 and 30 of RecordBytes are in March, January and February.
    std::string path = folder / "CHECK1.CKB";
    WriteBytes(path, HeaderBytes("Jumbled") + RecordBytes(60) + RecordBytes(2) + RecordBytes(30) +
                         std::string(128, '\0'));
    ASSERT_TRUE(LoadAccountFile(path.c_str(), TestAccount()));
    EXPECT_EQ(RegisterBytes(), RecordBytes(2) + RecordBytes(30) + RecordBytes(60) + std::string(128, '\0'));
    EXPECT_TRUE(answers.Boxes().empty());
}

// The size of a file above 4 GiB must not be taken from its low 32 bits (which
// here say "header and three records").
TEST_F(AccountLoadTest, AFileTooLargeToLoadIsRefusedWithAMessage) {
    std::string path = folder / "HUGE.CKB";
    std::string start = AccountBytes("Huge", 3);
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(h, start.data(), static_cast<DWORD>(start.size()), &written, nullptr));
    LARGE_INTEGER end;
    end.QuadPart = (1LL << 32) + static_cast<LONGLONG>(start.size());
    ASSERT_TRUE(SetFilePointerEx(h, end, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(h)) << GetLastError();
    CloseHandle(h);

    EXPECT_FALSE(LoadAccountFile(path.c_str(), TestAccount()));
    EXPECT_EQ(TestLedger().Count(), 0u);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "The account " + path + " is too large to open.");
    EXPECT_EQ(answers.Boxes()[0].caption, "File Read Error");
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeHigh, 1u);
    EXPECT_EQ(data.nFileSizeLow, start.size());
    DeleteFileA(path.c_str());
}

// Another program opening the file exclusively now and then (a scanner, a
// sync tool) may make a load fail, but never turn it into an empty account.
TEST_F(AccountLoadTest, ALoadRacingAnExclusiveOpenGivesTheWholeFileOrNothing) {
    std::string path = folder / "CHECK1.CKB";
    std::string bytes = AccountBytes("Busy", 3);
    WriteBytes(path, bytes);
    std::atomic<bool> stop(false);
    std::thread holder([&] {
        while (!stop) {
            HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
            if (h != INVALID_HANDLE_VALUE) {
                Sleep(0);
                CloseHandle(h);
            }
            Sleep(0);
        }
    });
    int loaded = 0, refused = 0, wrong = 0;
    for (int i = 0; i < 150; ++i) {
        TestLedger().ClearRegister();
        answers.Clear();
        if (!LoadAccountFile(path.c_str(), TestAccount())) {
            ++refused;
            EXPECT_EQ(TestLedger().Count(), 0u);
            continue;
        }
        ++loaded;
        if (RegisterBytes() != bytes.substr(128)) ++wrong;
    }
    stop = true;
    holder.join();
    EXPECT_EQ(wrong, 0) << loaded << " loaded, " << refused << " refused";
    EXPECT_EQ(ReadBytes(path), bytes);
}

}  // namespace

namespace {

// Records set aside at load are saved first, byte for byte; the others follow
// in date order, each with the bytes it was read with.
TEST_F(AccountLoadTest, RecordsSetAsideAreSavedFirstAsTheyWere) {
    std::string path = folder / "CHECK1.CKB";
    std::string old = WithDate(RecordBytes(5), "19791231", 1979, 365);
    std::string subCent = RecordBytes(2);
    double amount = 10.125;
    std::memcpy(&subCent[112], &amount, 8);
    WriteBytes(path, HeaderBytes("Kept") + RecordBytes(30) + old + subCent);
    ASSERT_TRUE(LoadAccountFile(path.c_str(), TestAccount()));
    CopyToBuffer(TestAccount().path, path.c_str());
    TestLedger().accountOpen = true;
    ASSERT_TRUE(TestSave());
    EXPECT_EQ(ReadBytes(path), HeaderBytes("Kept") + old + subCent + RecordBytes(30));
    EXPECT_TRUE(AccountFilesMatchLedger(path.c_str(), TestAccount()));  // nothing left to save
}

// Every caller of SaveAccount (Account Info and the wizard too, not just the
// grid) leaves the failure on record, so nothing may clear modified after it.
TEST_F(AccountLoadTest, AFailedSaveIsRememberedByTheSaveItself) {
    std::string path = folder / "CHECK1.CKB";
    WriteBytes(path, AccountBytes("Remembered", 2));
    ASSERT_TRUE(LoadAccountFile(path.c_str(), TestAccount()));
    CopyToBuffer(TestAccount().path, path.c_str());
    TestLedger().accountOpen = true;
    FileFaultPlan fail;
    fail.failCreate = true;
    SetFileFaultPlan(fail);
    EXPECT_FALSE(TestSave());
    ClearFileFaultPlan();
    EXPECT_TRUE(TestAccount().saveFailed);
    EXPECT_TRUE(TestLedger().Modified());
    EXPECT_TRUE(TestSave());
    EXPECT_FALSE(TestAccount().saveFailed);
}

}  // namespace

namespace {

// On FAT a replace is a delete and a rename: a save cut between the two
// leaves only the complete temporary.
TEST_F(AccountLoadTest, AMissingAccountIsRestoredFromItsCompleteTemporary) {
    std::string path = folder / "CHECK1.CKB";
    std::string temp = folder / "CHECK1.CK~";
    WriteBytes(temp, AccountBytes("Cut short", 3));
    ASSERT_TRUE(LoadAccountFile(path.c_str(), TestAccount()));
    EXPECT_EQ(TestLedger().Count(), 3u);
    EXPECT_EQ(ReadBytes(path), AccountBytes("Cut short", 3));
    EXPECT_FALSE(Exists(temp));
    EXPECT_TRUE(answers.Boxes().empty());
}

// A temporary that does not load is not put in the account's place.
TEST_F(AccountLoadTest, ADamagedTemporaryIsLeftAlone) {
    std::string path = folder / "CHECK1.CKB";
    std::string temp = folder / "CHECK1.CK~";
    std::string damaged = AccountBytes("Damaged", 1).substr(0, 100);
    WriteBytes(temp, damaged);
    EXPECT_FALSE(LoadAccountFile(path.c_str(), TestAccount()));
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(ReadBytes(temp), damaged);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "Unable to open account " + path + ".");
}

TEST_F(AccountLoadTest, AStaleTemporaryBesideAGoodAccountIsRemoved) {
    std::string path = folder / "CHECK1.CKB";
    std::string temp = folder / "CHECK1.CK~";
    WriteBytes(path, AccountBytes("Good", 2));
    WriteBytes(temp, AccountBytes("Stale", 1));
    ASSERT_TRUE(LoadAccountFile(path.c_str(), TestAccount()));
    EXPECT_STREQ(TestAccount().header.accountName, "Good");
    EXPECT_FALSE(Exists(temp));
    EXPECT_EQ(ReadBytes(path), AccountBytes("Good", 2));
}

}  // namespace
