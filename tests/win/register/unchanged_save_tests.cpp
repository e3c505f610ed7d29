// The command guard (what Exit and the menu commands run first) after the
// new empty last row was opened and is dropped again: an account that holds
// what the register holds is not written, neither its bytes nor its time.
#include <fstream>
#include <iterator>

#include "core/register.h"
#include "register_view/transaction_commands.h"
#include "shell/main_window.h"
#include "storage/acct_info.h"
#include "win/register/grid_fixture.h"
#include "win/support/test_window.h"

namespace {
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void SetBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Dates the file back to 2020, so that any write shows in its time.
void AgeFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SYSTEMTIME old = {2020, 1, 3, 1, 12, 0, 0, 0};
    FILETIME time;
    SystemTimeToFileTime(&old, &time);
    ASSERT_TRUE(SetFileTime(file, nullptr, nullptr, &time));
    CloseHandle(file);
}

ULONGLONG WriteTime(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) |
           data.ftLastWriteTime.dwLowDateTime;
}
}  // namespace

TEST_F(GridTest, GuardAfterTheNewLastRowIsDroppedWritesOnlyAnAccountThatDiffers) {
    struct Case {
        const char* name;
        bool fileDiffers;  // the file on disk no longer holds the register's records
    };
    for (const Case& c : {Case{"unchanged", false}, Case{"file differs", true}}) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(3));
        std::string side = SideFilePath(accountPath_);
        ASSERT_TRUE(SaveAcctInfo(accountPath_.c_str(), TestAccount().info));
        std::string accountBytes = Bytes(accountPath_);
        std::string sideBytes = Bytes(side);
        if (c.fileDiffers) {
            std::string changed = accountBytes;
            changed[changed.size() - 128 + 22] = 'X';  // the last description
            SetBytes(accountPath_, changed);
        }
        AgeFile(accountPath_);
        AgeFile(side);
        ULONGLONG accountTime = WriteTime(accountPath_), sideTime = WriteTime(side);

        Key(VK_DOWN);  // from the last transaction into the new empty row
        ASSERT_EQ(FocusRow(), 3);
        ASSERT_EQ(TestLedger().Count(), 4u);
        EXPECT_TRUE(CheckForErrors(TestGrid()));

        EXPECT_EQ(TestLedger().Count(), 3u);
        EXPECT_TRUE(answerer_.Boxes().empty());
        EXPECT_EQ(Bytes(accountPath_), accountBytes);
        EXPECT_EQ(Bytes(side), sideBytes);
        if (c.fileDiffers) {
            EXPECT_NE(WriteTime(accountPath_), accountTime);
        } else {
            EXPECT_EQ(WriteTime(accountPath_), accountTime);
            EXPECT_EQ(WriteTime(side), sideTime);
        }
        DeleteFileA(side.c_str());
    }
}

// The files that must be written again although the register is unmodified:
// each holds something other than what the register and its texts would give.
TEST_F(GridTest, GuardAfterTheNewLastRowIsDroppedWritesWhatTheFilesNoLongerHold) {
    enum Change { SideTextChanged, SideFileGone, AccountLonger, AccountShorter };
    struct Case {
        const char* name;
        Change change;
    };
    const Case cases[] = {{"side file with other texts", SideTextChanged},
                          {"side file deleted", SideFileGone},
                          {"account file with one more record", AccountLonger},
                          {"account file with one record fewer", AccountShorter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAccount(Numbered(3));
        std::string side = SideFilePath(accountPath_);
        TestAccount().info.strings[0] = "Bank of the register";
        ASSERT_TRUE(SaveAcctInfo(accountPath_.c_str(), TestAccount().info));
        std::string accountBytes = Bytes(accountPath_);
        std::string sideBytes = Bytes(side);
        switch (c.change) {
        case SideTextChanged:
            TestAccount().info.strings[0] = "Changed by another program";
            ASSERT_TRUE(SaveAcctInfo(accountPath_.c_str(), TestAccount().info));
            TestAccount().info.strings[0] = "Bank of the register";
            break;
        case SideFileGone: ASSERT_TRUE(DeleteFileA(side.c_str())); break;
        case AccountLonger:
            SetBytes(accountPath_, accountBytes + accountBytes.substr(accountBytes.size() - 128));
            break;
        case AccountShorter: SetBytes(accountPath_, accountBytes.substr(0, accountBytes.size() - 128)); break;
        }
        ASSERT_NE(Bytes(accountPath_) + Bytes(side), accountBytes + sideBytes);

        Key(VK_DOWN);  // into the new empty row
        ASSERT_EQ(TestLedger().Count(), 4u);
        EXPECT_TRUE(CheckForErrors(TestGrid()));

        EXPECT_TRUE(answerer_.Boxes().empty());
        EXPECT_EQ(Bytes(accountPath_), accountBytes);
        EXPECT_EQ(Bytes(side), sideBytes);
        TestAccount().info.strings[0].clear();
        DeleteFileA(side.c_str());
    }
}
