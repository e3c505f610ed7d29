/*
 * Checks the side file that holds an account's seven info texts, from the Serializer and
 * DeSerializer beneath it up to loading, saving, repair and the copy kept of a damaged original.
 * The helpers build the expected bytes independently of the code under test, so a change of format
 * shows as a byte difference. Tests put bytes on disk, call LoadAcctInfo or SaveAcctInfo on the
 * shared TestAccount, then compare the texts, the file and the folder listing. The fault plan, the
 * read-only switch and the account's texts are shared between tests, so the fixtures reset what a
 * test may leave behind. After a load that could not read or keep the file, info.unknown holds
 * saves back until it is cleared.
 */
#include <gtest/gtest.h>

#include "core/dates.h"
#include "storage/acct_info.h"
#include "storage/acct_info_codec.h"
#include "storage/acct_info_unchanged_win.h"
#include "storage/acct_info_win.h"
#include "storage/errors.h"
#include "storage/read_only_media.h"
#include "storage/replace_file_win.h"
#include "storage/serializer_win.h"
#include "win/storage/storage_files.h"
#include "win/support/dialog_answerer.h"
#include "win/support/test_window.h"

namespace {

// The length here and the 9 in Stored must stay equal, or the key would repeat at the wrong place.
const unsigned char Key[9] = {0x3B, 0xA7, 0x15, 0xC9, 0x62, 0x0E, 0xD4, 0x81, 0x5F};

// Gives a text as the side file holds it: a plain little-endian length, then each byte less the
// key byte at its position, starting over at Key[0] for every text. The subtraction wraps at 256:
// in "Bank" the 'a', 0x61 less 0xA7, becomes 0xBA. An empty text is just four zero bytes.
std::string Stored(const std::string& plain) {
    std::string s = plain;
    for (size_t p = 0; p < s.size(); ++p) s[p] = static_cast<char>(static_cast<unsigned char>(s[p]) - Key[p % 9]);
    return Le32(static_cast<uint32_t>(s.size())) + s;
}
// Sixteen bytes in all: a length of 8, the eight letters and the number. The first text's length
// therefore starts at offset 16 and its first byte is at offset 20.
std::string Header(uint32_t number = 0xEF11ABCDu) { return Le32(8) + "VESKORAN" + Le32(number); }
// The 28 zero bytes are seven empty texts, each only a four-byte length of zero.
std::string EmptySideFile() { return Header() + std::string(28, '\0'); }

template <typename F>
int DeSerializerCode(const std::string& path, F read) {
    try {
        DeSerializer in(path);
        read(in);
    } catch (const ExceptionsDeSerializer& e) {
        return e.code;
    }
    return -1;
}

// Gives each test an empty folder, no planned write faults and a recorder for message boxes. The
// texts start as "stale", so a load that forgets to set or empty one of them is noticed.
class SideFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearFileFaultPlan();
        for (std::string& s : TestAccount().info.strings) s = "stale";
    }
    void TearDown() override { ClearFileFaultPlan(); }
    TempFolder folder;
    DialogAnswerer answers;
};

TEST_F(SideFileTest, SerializerFileBytes) {
    std::string path = folder / "values.bin";
    {
        Serializer out(path);
        out.PutBool(true);
        out.PutBool(false);
        out.PutString(std::string(300, 'q'));
        out.PutString("");
        EXPECT_FALSE(Exists(path)) << "nothing in place before the commit";
        ASSERT_TRUE(out.Commit());
    }
    // A bool takes four bytes, with different patterns for true and false, and 300 is 0x012C,
    // stored as 2C 01 00 00. The explicit count of 12 is needed because the literal holds zero
    // bytes. The last four zeros are the empty string's length.
    std::string expected = std::string("\xB2\xFA\xB1\xFA\xD2\xBA\xD1\xBA\x2C\x01\0\0", 12) +
                           std::string(300, 'q') + std::string(4, '\0');
    EXPECT_EQ(ReadBytes(path), expected);
    DeSerializer in(path);
    EXPECT_TRUE(in.GetBool());
    EXPECT_FALSE(in.GetBool());
    EXPECT_EQ(in.GetString(), std::string(300, 'q'));
    EXPECT_EQ(in.GetString(), "");
    // Everything has been read by now, so a further read must throw rather than return a value.
    EXPECT_THROW(in.GetLong(), ExceptionsDeSerializer);
}

TEST_F(SideFileTest, SerializerReplacesAReadOnlyFile) {
    std::string path = folder / "ro.bin";
    WriteBytes(path, "old content");
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY);
    {
        Serializer out(path);
        out.PutLong(7);
        ASSERT_TRUE(out.Commit());
    }
    EXPECT_EQ(ReadBytes(path), Le32(7));
}

// Code 0 means the file could not be opened, 3 that the data ends too soon or a length cannot be
// right, and 4 that a bool holds neither known pattern. 0xFFFFFFF0 is -16 as a signed length, and
// 0x7FFFFFFF asks for far more than the 16 bytes that follow it.
TEST_F(SideFileTest, DeSerializerFailureCodesOnFiles) {
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        int which;  // 0 long, 2 string, 3 bool
        int code;
    };
    const Case cases[] = {
        {"missing file", false, "", 0, 0},
        {"truncated long", true, "ab", 0, 3},
        {"0x7FFFFFFF length in 20 bytes", true, Le32(0x7FFFFFFF) + std::string(16, 'x'), 2, 3},
        {"negative length", true, Le32(0xFFFFFFF0u) + "abc", 2, 3},
        {"damaged bool", true, Le32(1), 3, 4},
    };
    for (const Case& c : cases) {
        std::string path = folder / "in.bin";
        // Removes the file of the case before, so that a case without a file really finds none.
        DeleteFileA(path.c_str());
        if (c.present) WriteBytes(path, c.bytes);
        int code = DeSerializerCode(path, [&](IDeSerializer& in) {
            if (c.which == 0) in.GetLong();
            if (c.which == 2) in.GetString();
            if (c.which == 3) in.GetBool();
        });
        EXPECT_EQ(code, c.code) << c.name;
    }
}

// Loading also repairs: a missing or unusable side file is replaced by one with seven empty texts,
// and one that breaks off keeps the texts read whole. In the last case the fourth text claims 9
// bytes but has 2, so it is dropped and the first three stay. None of this may show a message box.
TEST_F(SideFileTest, RecoveryTable) {
    std::string threeStrings = Header() + Stored("Bank") + Stored("Street") + Stored("555");
    // The 16 zero bytes are the four texts that were lost, now written as empty.
    std::string rewrittenThree =
        Header() + Stored("Bank") + Stored("Street") + Stored("555") + std::string(16, '\0');
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        const char* first;  // string 0 after loading
        std::string after;  // the side file afterwards
    };
    const Case cases[] = {
        {"missing", false, "", "", EmptySideFile()},
        {"wrong version text", true, Le32(8) + "VESKORAX" + Le32(0xEF11ABCDu) + Stored("Bank"), "",
         EmptySideFile()},
        {"wrong version number", true, Header(1) + std::string(28, '\0'), "", EmptySideFile()},
        {"empty file", true, "", "", EmptySideFile()},
        {"ends after three strings", true, threeStrings, "Bank", rewrittenThree},
        {"ends inside the fourth", true, threeStrings + Le32(9) + "ab", "Bank", rewrittenThree},
    };
    for (const Case& c : cases) {
        std::string account = folder / "CHECK1.CKB";
        std::string side = folder / "CHECK1I.CKB";
        DeleteFileA(side.c_str());
        if (c.present) WriteBytes(side, c.bytes);
        // Set again for each case, or texts loaded by the case before could pass for this one's.
        for (std::string& s : TestAccount().info.strings) s = "stale";
        LoadAcctInfo(account.c_str(), TestAccount().info);
        EXPECT_EQ(TestAccount().info.strings[0], c.first) << c.name;
        // The last text is in none of these files, so it must be emptied and not left as "stale".
        EXPECT_EQ(TestAccount().info.strings[6], "") << c.name;
        EXPECT_EQ(ReadBytes(side), c.after) << c.name;
        EXPECT_TRUE(answers.Boxes().empty()) << c.name;
    }
}

TEST_F(SideFileTest, SaveAndLoadBack) {
    std::string account = folder / "SAMPLE.CKB";
    // The line break must come back unchanged, and the 20-byte note is longer than the nine-byte
    // key, so the key starts over twice within it.
    const char* texts[AcctInfoStringCount] = {"Bank", "1 Road\r\nTown",      "555", "0001", "Checking",
                                              "1.5",  "twenty bytes of note"};
    for (int i = 0; i < AcctInfoStringCount; ++i) TestAccount().info.strings[i] = texts[i];
    ASSERT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    std::string expected = Header();
    for (const char* t : texts) expected += Stored(t);
    EXPECT_EQ(ReadBytes(folder / "SAMPLEI.CKB"), expected);
    for (std::string& s : TestAccount().info.strings) s.clear();
    LoadAcctInfo(account.c_str(), TestAccount().info);
    for (int i = 0; i < AcctInfoStringCount; ++i) EXPECT_EQ(TestAccount().info.strings[i], texts[i]);
    AcctInfoCreditCard info(TestAccount().info);
    info.LoadSaved(account);
    EXPECT_EQ(info.path, folder / "SAMPLEI.CKB");
}

TEST_F(SideFileTest, UnwritableSideFileIsSilentAndKeepsTheStrings) {
    std::string account = folder / "CHECK1.CKB";
    // With its folder gone, the side file can be neither read nor created.
    folder.Remove();
    TestAccount().info.strings[2] = "kept";
    EXPECT_FALSE(SaveAcctInfo(account.c_str(), TestAccount().info));
    EXPECT_EQ(TestAccount().info.strings[2], "kept");
    LoadAcctInfo(account.c_str(), TestAccount().info);  // missing and unwritable: empty strings, nothing shown
    EXPECT_EQ(TestAccount().info.strings[2], "");
    EXPECT_TRUE(answers.Boxes().empty());
}

TEST_F(SideFileTest, UnchangedSideFileIsNotWrittenAgain) {
    std::string account = folder / "CHECK1.CKB";
    std::string side = folder / "CHECK1I.CKB";
    TestAccount().info.strings[1] = "same";
    ASSERT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    std::string bytes = ReadBytes(side);
    // From here the write count starts at zero, so the next check sees only what the second save
    // does.
    SetFileFaultPlan(FileFaultPlan());
    EXPECT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    EXPECT_EQ(FileWritesSoFar(), 0);
    EXPECT_EQ(ReadBytes(side), bytes);
    // A read-only or hidden copy is written again and so made normal.
    SetFileAttributesA(side.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
    EXPECT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    // Seventeen fits three writes for the header (length, letters, number) and two for each of the
    // seven texts (length, bytes): 3 + 14.
    EXPECT_EQ(FileWritesSoFar(), 17);
    // A missing file would fail here too, since the value returned for it has both bits set.
    EXPECT_EQ(GetFileAttributesA(side.c_str()) & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN), 0u);
    EXPECT_EQ(ReadBytes(side), bytes);
    // A damaged copy of the same length is replaced.
    std::string damaged = bytes;
    // Offset 20 is the first byte of the first text, after the 16-byte header and a four-byte
    // length. The size stays the same, so comparing sizes alone would miss the change.
    damaged[20] ^= 1;
    WriteBytes(side, damaged);
    EXPECT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    EXPECT_EQ(ReadBytes(side), bytes);
}

// Every account save asks for the side file; it is written again only when
// its texts changed or the file on disk is no longer the one written.
TEST_F(SideFileTest, EverySaveRewritesTheSideFileOnlyWhenTextsOrTheFileChanged) {
    struct Case {
        const char* name;
        void (*between)(const std::string& side);  // done after the first save
        unsigned long long checkedAtMs;            // the second save, 1000 ms after the first
        bool written;
    };
    // These lambdas capture nothing, which lets them convert to the plain function pointer in
    // Case. They reach the texts through TestAccount() instead.
    auto nothing = [](const std::string&) {};
    auto damage = [](const std::string& side) {
        std::string bytes = ReadBytes(side);
        bytes[20] ^= 1;
        WriteBytes(side, bytes);
    };
    auto settleThenDamage = [](const std::string& side) {
        // Found unchanged once long after the write: from then on its attributes are trusted.
        EXPECT_TRUE(
            SaveAcctInfoIfChangedAt((side.substr(0, side.size() - 5) + ".CKB").c_str(), TestAccount().info, 9000));
        EXPECT_EQ(FileWritesSoFar(), 0);
        Sleep(50);  // past the coarsest clock a Linux file system stamps writes with
        std::string bytes = ReadBytes(side);
        bytes[20] ^= 1;
        WriteBytes(side, bytes);
    };
    // The first save is made at 1000 on this clock, so 1500 is 500 ms later and 9000 is 8000 ms
    // later. The case that settles first is checked at 9000, damaged, then saved at 9500.
    const Case cases[] = {
        {"untouched", nothing, 1500, false},
        {"untouched, long after", nothing, 9000, false},
        {"texts changed", [](const std::string&) { TestAccount().info.strings[2] = "changed"; }, 1500, true},
        {"same length, one byte changed at once", damage, 1500, true},
        {"one byte changed after it was found unchanged", settleThenDamage, 9500, true},
        {"made read-only",
         [](const std::string& side) { SetFileAttributesA(side.c_str(), FILE_ATTRIBUTE_READONLY); }, 1500, true},
        {"deleted", [](const std::string& side) { DeleteFileA(side.c_str()); }, 1500, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case has an account name of its own, so nothing known about an earlier case's file
        // can affect it.
        std::string account = folder / ("CASE" + std::to_string(++n) + ".CKB");
        std::string side = folder / ("CASE" + std::to_string(n) + "I.CKB");
        for (std::string& s : TestAccount().info.strings) s = "same";
        ASSERT_TRUE(SaveAcctInfoIfChangedAt(account.c_str(), TestAccount().info, 1000)) << c.name;
        std::string first = ReadBytes(side);
        ASSERT_FALSE(first.empty()) << c.name;
        // Set before the step in between, because settleThenDamage itself checks that its save
        // wrote nothing.
        SetFileFaultPlan(FileFaultPlan());
        c.between(side);
        std::string expected = first;
        // When the step changed a text, the expected bytes come from saving the same texts under
        // another account name.
        if (TestAccount().info.strings[2] != "same") {
            SaveAcctInfo((folder / "EXPECTED.CKB").c_str(), TestAccount().info);
            expected = ReadBytes(folder /
                                 "EXPECTED"
                                 "I.CKB");
        }
        // Starts the count again, so that the writes for EXPECTED.CKB are not taken for the second
        // save's.
        SetFileFaultPlan(FileFaultPlan());
        EXPECT_TRUE(SaveAcctInfoIfChangedAt(account.c_str(), TestAccount().info, c.checkedAtMs)) << c.name;
        EXPECT_EQ(FileWritesSoFar() > 0, c.written) << c.name;
        EXPECT_EQ(ReadBytes(side), expected) << c.name;
        EXPECT_EQ(GetFileAttributesA(side.c_str()) & FILE_ATTRIBUTE_READONLY, 0u) << c.name;
    }
}

TEST_F(SideFileTest, FailedWriteLeavesTheOldSideFile) {
    std::string account = folder / "CHECK1.CKB";
    std::string side = folder / "CHECK1I.CKB";
    TestAccount().info.strings[0] = "old";
    ASSERT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    std::string old = ReadBytes(side);
    TestAccount().info.strings[0] = "new";
    // Fails each write of a save in turn, from the first to the seventeenth. Every time the old
    // file must stay whole and no half-written file may be left beside it, so the new bytes can
    // only take its place once they are complete.
    for (int n = 1; n <= 17; ++n) {
        FileFaultPlan plan;
        plan.failWriteNumber = n;
        SetFileFaultPlan(plan);
        EXPECT_FALSE(SaveAcctInfo(account.c_str(), TestAccount().info)) << n;
        EXPECT_EQ(ReadBytes(side), old) << n;
        EXPECT_EQ(folder.Listing(), "CHECK1I.CKB") << n;
    }
    ClearFileFaultPlan();
    // The same texts are saved once writes work again, so the failed attempts must not have marked
    // them as already saved.
    EXPECT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    EXPECT_NE(ReadBytes(side), old);
}

}  // namespace

namespace {

std::string SideFileWith(const std::string& bank) {
    std::string bytes = Header() + Stored(bank);
    for (int i = 1; i < AcctInfoStringCount; ++i) bytes += Stored("");
    return bytes;
}

TEST_F(SideFileTest, ASideFileHeldForAMomentIsWaitedFor) {
    std::string account = folder / "CHECK1.CKB";
    std::string side = folder / "CHECK1I.CKB";
    WriteBytes(side, SideFileWith("First Bank"));
    {
        // The holder opens the file without sharing, so the load cannot open it until 300 ms have
        // passed. Its destructor waits for the thread, so the file is free again when the block
        // ends.
        FileHolder holder(side, 300);
        ASSERT_TRUE(holder.Holds());
        LoadAcctInfo(account.c_str(), TestAccount().info);
    }
    EXPECT_EQ(TestAccount().info.strings[0], "First Bank");
    EXPECT_EQ(ReadBytes(side), SideFileWith("First Bank"));
}

// Held for longer, the texts cannot be read: they stay on disk, and the
// account's next saves do not write seven empty texts over them.
TEST_F(SideFileTest, ASideFileHeldLongerKeepsItsTexts) {
    std::string account = folder / "CHECK1.CKB";
    std::string side = folder / "CHECK1I.CKB";
    WriteBytes(side, SideFileWith("First Bank"));
    {
        // Three seconds is longer than the load goes on trying, so it gives up with empty texts.
        FileHolder holder(side, 3000);
        ASSERT_TRUE(holder.Holds());
        LoadAcctInfo(account.c_str(), TestAccount().info);
    }
    EXPECT_EQ(TestAccount().info.strings[0], "");
    // The holder has let go by now, so it is not the lock that protects the file: the load marked
    // the texts as unknown, and the save leaves the disk alone.
    SaveAcctInfo(account.c_str(), TestAccount().info);
    EXPECT_EQ(ReadBytes(side), SideFileWith("First Bank"));
    // Texts the user has entered since (Account Info) are saved again.
    TestAccount().info.strings[0] = "Typed Bank";
    // Clearing the mark is what lets a save replace the file again; changing a text alone does
    // not.
    TestAccount().info.unknown = false;
    EXPECT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    EXPECT_EQ(ReadBytes(side), SideFileWith("Typed Bank"));
}

}  // namespace

namespace {

// A fixed today, so that the dated names of the kept copies are known beforehand.
CalendarDay NewYear() { return {2027, 1, 1}; }

const std::string InfoTexts[AcctInfoStringCount] = {"Bank", "Road", "555", "0042", "Checking", "1.5", "Notes"};

// The side file of these texts, the first `count` of them kept, the rest empty.
std::string SideFileKeeping(int count) {
    std::string bytes = Header();
    for (int i = 0; i < AcctInfoStringCount; ++i) bytes += Stored(i < count ? InfoTexts[i] : "");
    return bytes;
}
// Where text i's length prefix starts in the whole file.
size_t TextAt(int i) { return SideFileKeeping(i).size() - 4 * (AcctInfoStringCount - i); }
// Changes only the bits in mask at one offset, so the length stays as it was. The string is taken
// by value, and the caller's copy is not touched.
std::string Flipped(std::string bytes, size_t at, unsigned char mask) {
    bytes[at] = static_cast<char>(bytes[at] ^ mask);
    return bytes;
}

// Adds a fixed date and the paths of one account to SideFileTest. The paths can use folder in
// their initializers because the base class is built first.
class DamagedSideFile : public SideFileTest {
protected:
    void SetUp() override {
        SideFileTest::SetUp();
        SetTodaySource(NewYear);
    }
    void TearDown() override {
        SetReadOnlyMedia(false);
        TestAccount().info.unknown = false;  // a file left as it is leaves its texts unknown
        SideFileTest::TearDown();
    }
    std::string account = folder / "CHECK1.CKB";
    std::string side = folder / "CHECK1I.CKB";
    std::string Kept(const std::string& name) { return ReadBytes(folder / ("Backup\\" + name)); }
};

// Before the rewrite the damaged original goes into the Backup folder beside
// the account, byte for byte, under a name of its own for each damage.
TEST_F(DamagedSideFile, TheOriginalIsKeptInTheBackupFolderBeforeTheRewrite) {
    const std::string whole = SideFileKeeping(AcctInfoStringCount);
    struct Case {
        const char* name;
        std::string bytes;
        int kept;
        const char* keptAs;
    };
    // With "Bank" and "Road" stored, TextAt(1) is 24 and TextAt(2) is 32. The first case ends
    // after 38 bytes, two into "555", so two texts survive. The second changes a letter of the
    // header, and the seven texts after it are still read. The third flips a bit in the third byte
    // of a length, turning 4 into 65540, so only the first text survives. All three fall on the
    // same day, so the later copies get -2 and -3.
    const Case cases[] = {
        {"cut inside the third text", whole.substr(0, TextAt(2) + 6), 2, "CHECK1-damaged-2027-01-01I.CKB"},
        {"a flipped byte in the version text", Flipped(whole, 9, 0x01), 7, "CHECK1-damaged-2027-01-01-2I.CKB"},
        {"the second text's length far too large", Flipped(whole, TextAt(1) + 2, 0x01), 1,
         "CHECK1-damaged-2027-01-01-3I.CKB"},
    };
    for (const Case& c : cases) {
        WriteBytes(side, c.bytes);
        AcctInfoLoad loaded = LoadAcctInfo(account.c_str(), TestAccount().info);
        EXPECT_TRUE(loaded.damaged) << c.name;
        EXPECT_EQ(loaded.textsRead, c.kept) << c.name;
        EXPECT_EQ(loaded.kept.result, KeptOriginal::Kept) << c.name;
        EXPECT_EQ(loaded.kept.name, c.keptAs) << c.name;
        EXPECT_EQ(Kept(c.keptAs), c.bytes) << c.name;
        for (int i = 0; i < AcctInfoStringCount; ++i)
            EXPECT_EQ(TestAccount().info.strings[i], i < c.kept ? InfoTexts[i] : "") << c.name << ", text " << i;
        EXPECT_EQ(ReadBytes(side), SideFileKeeping(c.kept)) << c.name;
    }
    // A whole file is not copied anywhere.
    WriteBytes(side, whole);
    EXPECT_FALSE(LoadAcctInfo(account.c_str(), TestAccount().info).damaged);
    // The next free number would have been 4; "<missing>" is what ReadBytes gives for a file it
    // cannot open.
    EXPECT_EQ(Kept("CHECK1-damaged-2027-01-01-4I.CKB"), "<missing>");
    EXPECT_TRUE(answers.Boxes().empty()) << "opening the account tells, not the reader";
}

// Without a copy of the original the damaged file must stay as it is: the
// account's saves leave it alone until the user enters texts.
TEST_F(DamagedSideFile, WhenTheOriginalCannotBeKeptTheFileIsLeftAsItIs) {
    // A plain file of that name keeps the Backup folder from being made, so the original cannot be
    // copied.
    WriteBytes(folder / "Backup", "a plain file where the folder belongs");
    // TextAt(4) is 47, so the file ends after 50 bytes, three into the fifth text's length, and
    // four texts can be read.
    std::string damaged = SideFileKeeping(AcctInfoStringCount).substr(0, TextAt(4) + 3);
    WriteBytes(side, damaged);
    AcctInfoLoad loaded = LoadAcctInfo(account.c_str(), TestAccount().info);
    EXPECT_EQ(loaded.kept.result, KeptOriginal::NotKept);
    EXPECT_EQ(loaded.kept.cause, "CKdata\\Backup is a file, not a folder.");
    EXPECT_EQ(TestAccount().info.strings[3], "0042");
    EXPECT_EQ(ReadBytes(side), damaged);
    // The texts in memory differ from the file, yet nothing is written, because the only copy of
    // the original would be lost.
    SaveAcctInfoIfChanged(account.c_str(), TestAccount().info);
    EXPECT_EQ(ReadBytes(side), damaged);
    TestAccount().info.strings[4] = "Savings";
    TestAccount().info.unknown = false;
    EXPECT_TRUE(SaveAcctInfo(account.c_str(), TestAccount().info));
    std::string strings[AcctInfoStringCount];
    // Both strings from ReadBytes live until the whole call has returned, so the pointer stays
    // valid while the texts are decoded.
    ASSERT_TRUE(DecodeAcctInfoImage(ReadBytes(side).data(), ReadBytes(side).size(), strings));
    EXPECT_EQ(strings[4], "Savings");
}

TEST_F(DamagedSideFile, OnReadOnlyMediaNothingIsWrittenAndTheLoadSaysSo) {
    // TextAt(5) is 59, so 60 bytes are left: five whole texts and one byte of the sixth's length.
    std::string damaged = SideFileKeeping(AcctInfoStringCount).substr(0, TextAt(5) + 1);
    WriteBytes(side, damaged);
    SetReadOnlyMedia(true);
    AcctInfoLoad loaded = LoadAcctInfo(account.c_str(), TestAccount().info);
    EXPECT_TRUE(loaded.damaged);
    EXPECT_EQ(loaded.textsRead, 5);
    EXPECT_EQ(loaded.kept.result, KeptOriginal::ReadOnlyMedia);
    EXPECT_EQ(TestAccount().info.strings[4], "Checking");
    EXPECT_EQ(ReadBytes(side), damaged);
    // Not even an empty Backup folder may be made, and the listing would show one.
    EXPECT_EQ(folder.Listing(), "CHECK1I.CKB");
}

}  // namespace
