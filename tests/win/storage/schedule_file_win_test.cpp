/*
 * Saves and loads the scheduled transactions kept beside an account, using real files in a private
 * folder, and checks what becomes of a file that cannot be used. OneBill gives the book to save or
 * encode; the tests then alter a row or cut the bytes short and load the result. A refused file
 * must give an empty book, a message for the user and a byte-for-byte copy in Backup. The
 * read-only switch outlives a single test, so the fixture turns it off both before and after.
 */
#include <gtest/gtest.h>

#include "storage/addition_file_win.h"
#include "storage/read_only_media.h"
#include "storage/schedule_file_win.h"
#include "win/storage/storage_files.h"

namespace {

class ScheduleFileWinTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetReadOnlyMedia(false);
        account = folder / "CHECK1.CKB";
        WriteBytes(account, "account bytes");
    }
    void TearDown() override { SetReadOnlyMedia(false); }
    TempFolder folder;
    std::string account;
};

// Two payments done since 1 November 2026 put the next one on 1 January 2027, the day each test
// passes to LoadScheduleBook.
ScheduleBook OneBill() {
    ScheduleBook book;
    book.forecastDays = 90;
    Schedule s;
    s.description = "Power";
    s.payment = 61.2;
    s.firstDate = {2026, 11, 1};
    s.nextDue = {2027, 1, 1};
    s.doneCount = 2;
    book.schedules.push_back(s);
    return book;
}

TEST_F(ScheduleFileWinTest, SavedBookLoadsBack) {
    // With no schedule file yet, the load succeeds with an empty book that may be saved.
    ScheduleBookLoad none = LoadScheduleBook(account, "20270101");
    EXPECT_TRUE(none.message.ok);
    EXPECT_TRUE(none.maySave);
    EXPECT_TRUE(none.book.schedules.empty());
    ASSERT_TRUE(SaveScheduleBook(account, OneBill()).ok);
    EXPECT_EQ(folder.Listing(), "CHECK1-schedule.txt CHECK1.CKB");
    ScheduleBookLoad load = LoadScheduleBook(account, "20270101");
    EXPECT_TRUE(load.message.ok) << load.message.text;
    EXPECT_EQ(load.book.forecastDays, 90);
    ASSERT_EQ(load.book.schedules.size(), 1u);
    EXPECT_EQ(load.book.schedules[0].description, "Power");
    EXPECT_EQ(load.book.schedules[0].nextDue.month, 1);
    EXPECT_EQ(load.book.schedules[0].doneCount, 2);
}

// A whole file (its check value right) with a row Tillory never writes: not
// read in part, kept as it was, said once.
TEST_F(ScheduleFileWinTest, RowsItDidNotWriteAreKeptAndSaid) {
    AdditionRows rows = ScheduleBookRows(OneBill());
    rows[1][6] = "fortnightly";
    std::string bytes = EncodeAdditionFile(ScheduleFileKind, ScheduleFileVersion, rows);
    WriteBytes(folder / "CHECK1-schedule.txt", bytes);
    ScheduleBookLoad load = LoadScheduleBook(account, "20270101");
    EXPECT_TRUE(load.book.schedules.empty());
    EXPECT_TRUE(load.maySave);
    EXPECT_EQ(load.message.text,
              "CHECK1-schedule.txt, which holds the scheduled transactions, is damaged (line 3: the frequency "
              "\"fortnightly\" is not one Tillory writes).\nThe file as it was is kept in CKdata\\Backup as "
              "CHECK1-schedule-damaged-2027-01-01.txt; the account opens without what it held.");
    EXPECT_EQ(ReadBytes(folder / "Backup\\CHECK1-schedule-damaged-2027-01-01.txt"), bytes);
    // The load copies the file but does not rewrite it, so the damaged bytes are still in place.
    EXPECT_EQ(ReadBytes(folder / "CHECK1-schedule.txt"), bytes);

    // On read-only media nothing is copied and nothing may be written over it.
    SetReadOnlyMedia(true);
    ScheduleBookLoad readOnly = LoadScheduleBook(account, "20270102");
    EXPECT_FALSE(readOnly.maySave);
    EXPECT_NE(readOnly.message.text.find("read-only media"), std::string::npos) << readOnly.message.text;
}

TEST_F(ScheduleFileWinTest, CutShortFileIsRefusedWhole) {
    std::string bytes = EncodeAdditionFile(ScheduleFileKind, ScheduleFileVersion, ScheduleBookRows(OneBill()));
    // Unlike the altered row above, this cut falls after encoding, so the file no longer holds
    // what was encoded.
    bytes.resize(bytes.size() / 2);
    WriteBytes(folder / "CHECK1-schedule.txt", bytes);
    ScheduleBookLoad load = LoadScheduleBook(account, "20270101");
    EXPECT_TRUE(load.book.schedules.empty());
    EXPECT_NE(load.message.text.find("CHECK1-schedule.txt, which holds the scheduled transactions, is damaged"),
              std::string::npos)
        << load.message.text;
    EXPECT_EQ(ReadBytes(folder / "Backup\\CHECK1-schedule-damaged-2027-01-01.txt"), bytes);
}

}  // namespace
