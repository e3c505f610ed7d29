#include <gtest/gtest.h>

#include <memory>

#include "core/dates.h"
#include "storage/app_paths.h"
#include "storage/options_file.h"
#include "storage/options_init.h"
#include "storage/password_verifier.h"
#include "storage/replace_file_win.h"
#include "win/storage/storage_files.h"
#include "portable/storage/log_capture.h"
#include "win/support/dialog_answerer.h"
#include "workflows/options_commands.h"
#include "win/support/test_window.h"

namespace {

// The recent path uses the first eight bytes in rotation, the password all nine. A stored byte is
// the plain byte minus the key byte, modulo 256.
const unsigned char Key[9] = {0x5C, 0x21, 0x9E, 0x47, 0xB3, 0x6A, 0x0D, 0xE8, 0x74};
// The older form has 32 bytes of numbers, 772 of recent path and 9 of password, 813 in all. The
// verifier adds 52, so the password field starts at 804 and the verifier at 813.
const size_t CurrentSize = 813 + 52;

// The first 32 bytes of a file as eight little-endian numbers. A signature of -3 is accepted, and
// the tests pass -4 for a bad one. The window place is fixed and differs from the defaults, so a
// test can tell loaded values from default ones.
std::string Fields(int32_t dateFormat, int32_t show, int32_t exitShow, int32_t signature = -3) {
    return Le32(static_cast<uint32_t>(signature)) + Le32(dateFormat) + Le32(show) + Le32(exitShow) + Le32(40) +
           Le32(50) + Le32(1024) + Le32(700);
}
std::string ScrambledRecent(const std::string& recent) {
    // The filler stands for leftover bytes after the terminator, so a test can check that they do
    // not reach memory.
    std::string field(772, static_cast<char>(0x99));
    // The loop runs one step past the text to store a scrambled terminator, so the path may have
    // at most 771 characters.
    for (size_t i = 0; i <= recent.size(); ++i) {
        unsigned char plain = i < recent.size() ? static_cast<unsigned char>(recent[i]) : 0;
        field[i] = static_cast<char>(plain - Key[i % 8]);
    }
    return field;
}
std::string ScrambledPassword(const std::string& password) {
    std::string field(9, '\0');
    for (size_t i = 0; i < 9; ++i) {
        // The bytes past the end are scrambled zeros, so an older file with an empty password does
        // not hold nine zero bytes. A password of up to 8 characters leaves room for its
        // terminator.
        unsigned char plain = i < password.size() ? static_cast<unsigned char>(password[i]) : 0;
        field[i] = static_cast<char>(plain - Key[i]);
    }
    return field;
}
// Undoes the scrambling from offset 32 and stops at the first zero. The file must hold at least
// 804 bytes, or the loop could read past its end.
std::string PlainRecent(const std::string& file) {
    std::string plain;
    for (size_t i = 0; i < 772; ++i) {
        char c = static_cast<char>(static_cast<unsigned char>(file[32 + i]) + Key[i % 8]);
        if (!c) break;
        plain += c;
    }
    return plain;
}

class OptionsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearFileFaultPlan();
        SetPasswordIterationsForNewVerifiers(1000);
        std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
        g_Date.SetFormat(0);
        CopyToBuffer(TestAccount().path, "new");
        optionsPath = folder / "Options.dta";
    }
    void TearDown() override {
        ClearFileFaultPlan();
        SetPasswordIterationsForNewVerifiers(DefaultPasswordIterations);
        g_Date.SetFormat(0);
        CopyToBuffer(TestAccount().path, "new");
    }
    void Load(const char* dataFolder = "F:\\Tillory\\CKdata\\") { LoadOptions(optionsPath.c_str(), dataFolder); }

    TempFolder folder;
    DialogAnswerer answers;
    std::string optionsPath;
};

TEST_F(OptionsFileTest, FirstRunWritesTheDefaultRecord) {
    LogCapture log;
    Load();
    std::vector<std::string> lines = {"DATAFILEBASE::DATAFILEBASE: SetFileAttributes: error 2",
                                      "DATAFILEINPUT::INVALID_HANDLE_VALUE -1",
                                      "DATAFILEBASE::DATAFILEBASE: SetFileAttributes: error 2"};
    EXPECT_EQ(log.Messages(), lines);
    std::string file = ReadBytes(optionsPath);
    ASSERT_EQ(file.size(), CurrentSize);
    EXPECT_EQ(file.substr(0, 32),
              Le32(0xFFFFFFFDu) + Le32(0) + Le32(1) + Le32(1) + Le32(0) + Le32(0) + Le32(800) + Le32(600));
    EXPECT_EQ(static_cast<unsigned char>(file[32]), static_cast<unsigned char>(0 - Key[0]));  // empty, scrambled
    EXPECT_EQ(file.substr(804), std::string(9 + 52, '\0'));
    const OptionsRecord& r = OptionsData();
    EXPECT_EQ(r.showState, 1);
    EXPECT_EQ(r.exitShowState, 1);
    EXPECT_EQ(r.width, 800);
    EXPECT_EQ(r.height, 600);
    EXPECT_STREQ(r.mostRecent, "");
    EXPECT_FALSE(HasPasswordSet());
    EXPECT_EQ(g_Date.m_DateFormat, 0);
    EXPECT_EQ(folder.Listing(), "Options.bak Options.dta");
}

// A size no writer leaves, with no second copy: the default record.
TEST_F(OptionsFileTest, UnusableFilesAreReplacedByTheDefaults) {
    std::string good = Fields(2, 3, 3) + ScrambledRecent("E:\\CKdata\\CHECK1.CKB") + std::string(9 + 52, '\0');
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"812 bytes", good.substr(0, 812)},
        {"814 bytes", good.substr(0, 814)},
        {"one byte more", good + "x"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        WriteBytes(optionsPath, c.bytes);
        g_Date.SetFormat(2);
        Load();
        std::string file = ReadBytes(optionsPath);
        ASSERT_EQ(file.size(), CurrentSize) << c.name;
        EXPECT_EQ(file.substr(0, 32), Fields(0, 1, 1).substr(0, 16) + Le32(0) + Le32(0) + Le32(800) + Le32(600))
            << c.name;
        EXPECT_EQ(g_Date.m_DateFormat, 0) << c.name;
        EXPECT_EQ(OptionsData().dateFormat, 0) << c.name;
        EXPECT_STREQ(OptionsData().mostRecent, "") << c.name;
    }
    // The good file itself is taken as it is.
    WriteBytes(optionsPath, good);
    Load();
    EXPECT_EQ(g_Date.m_DateFormat, 2);
    EXPECT_EQ(OptionsData().exitShowState, 3);
    EXPECT_EQ(OptionsData().width, 1024);
    EXPECT_STREQ(OptionsData().mostRecent, "F:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_EQ(ReadBytes(optionsPath), good) << "a usable current file is not rewritten at start-up";
}

// A file of a size no writer leaves never means a password nobody can give:
// its second copy gives the password back; without one there is none, and
// the start says so.
TEST_F(OptionsFileTest, DamagedFilesNeverMeanALock) {
    const std::string lastGoodPath = folder / "Options.bak";
    PasswordVerifier made;
    ASSERT_TRUE(MakePasswordVerifier("pw", made));
    std::string verifier(reinterpret_cast<const char*>(&made), sizeof made);
    std::string good =
        Fields(2, 1, 1) + ScrambledRecent("E:\\CKdata\\CHECK1.CKB") + std::string(9, '\0') + verifier;
    ASSERT_EQ(good.size(), CurrentSize);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"814 bytes", good.substr(0, 814)},
        {"verifier cut short", good.substr(0, 840)},
        {"one byte more", good + "x"},
    };
    for (const Case& c : cases) {
        for (bool lastGood : {false, true}) {
            WriteBytes(optionsPath, c.bytes);
            DeleteFileA(lastGoodPath.c_str());
            if (lastGood) WriteBytes(lastGoodPath, good);
            Load();
            EXPECT_EQ(HasPasswordSet(), lastGood) << c.name;
            EXPECT_EQ(VerifyPassword("pw"), lastGood) << c.name;
            SaveOptions(TestAccount().path);
            std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
            Load();
            EXPECT_EQ(VerifyPassword("pw"), lastGood) << c.name << ", after a save";
        }
    }
    // The whole file is taken as it is.
    WriteBytes(optionsPath, good);
    Load();
    EXPECT_TRUE(VerifyPassword("pw"));
}

// When no verifier can be made, the older form's password stays in force and
// stays in the file, to be converted by a later run.
TEST_F(OptionsFileTest, OlderFormPasswordStaysWhenNoVerifierCanBeMade) {
    std::string old =
        Fields(1, 1, 1) + ScrambledRecent("E:\\Tillory\\CKdata\\CHECK1.CKB") + ScrambledPassword("Pa55");
    WriteBytes(optionsPath, old);
    SetPasswordIterationsForNewVerifiers(0);  // no verifier can be made
    Load();
    EXPECT_TRUE(HasPasswordSet());
    EXPECT_TRUE(VerifyPassword("Pa55"));
    EXPECT_FALSE(VerifyPassword("pa55"));
    EXPECT_FALSE(VerifyPassword(""));
    EXPECT_EQ(ReadBytes(optionsPath), old);
    SaveOptions(TestAccount().path);
    EXPECT_EQ(ReadBytes(optionsPath).substr(804), ScrambledPassword("Pa55")) << "the exit save dropped it";

    SetPasswordIterationsForNewVerifiers(1000);
    std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
    Load();
    EXPECT_TRUE(VerifyPassword("Pa55"));
    EXPECT_EQ(ReadBytes(optionsPath).size(), CurrentSize);
}

TEST_F(OptionsFileTest, OlderFormIsConvertedAndItsPasswordStillAccepted) {
    std::string old =
        Fields(1, 1, 1) + ScrambledRecent("E:\\Tillory\\CKdata\\CHECK1.CKB") + ScrambledPassword("Pa55 wd");
    ASSERT_EQ(old.size(), 813u);
    WriteBytes(optionsPath, old);
    LogCapture log;
    Load();
    // The path is logged as it was stored, before its folder is replaced.
    EXPECT_EQ(log.Messages().at(0), "OPTIONS_INIT::LoadOptions: Most Recent: E:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_TRUE(HasPasswordSet());
    EXPECT_TRUE(VerifyPassword("Pa55 wd"));
    EXPECT_FALSE(VerifyPassword("pa55 wd"));
    // The check is exact: a changed case or one extra space at the end is refused.
    EXPECT_FALSE(VerifyPassword("Pa55 wd "));
    EXPECT_FALSE(VerifyPassword(""));
    EXPECT_STREQ(OptionsData().mostRecent, "F:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_EQ(g_Date.m_DateFormat, 1);

    std::string file = ReadBytes(optionsPath);
    ASSERT_EQ(file.size(), CurrentSize);
    // The old password field is cleared on conversion, so the scrambled password does not stay
    // beside the verifier.
    EXPECT_EQ(file.substr(804, 9), std::string(9, '\0'));
    EXPECT_EQ(file.substr(813, 4), Le32(1000));  // the rounds are stored with the verifier
    // The 48 bytes after the round count must hold something, since a verifier of zeros would
    // match no password.
    EXPECT_NE(file.substr(817), std::string(48, '\0'));
    EXPECT_EQ(file.find("Pa55"), std::string::npos);
    EXPECT_EQ(PlainRecent(file), "F:\\Tillory\\CKdata\\CHECK1.CKB");

    // Loaded again in its current form, the password is still the one.
    std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
    Load();
    EXPECT_TRUE(VerifyPassword("Pa55 wd"));
    EXPECT_FALSE(VerifyPassword("Pa55 w"));
}

TEST_F(OptionsFileTest, OlderFormWithoutPasswordHasNone) {
    // The scrambled empty password is not a row of zeros, so the load has to unscramble the field
    // before it can tell that no password is set.
    WriteBytes(optionsPath, Fields(0, 1, 1) + ScrambledRecent("") + ScrambledPassword(""));
    Load();
    EXPECT_FALSE(HasPasswordSet());
    EXPECT_EQ(ReadBytes(optionsPath).size(), CurrentSize);
    // 61 = 9 + 52: the old field and the verifier both end up as zeros.
    EXPECT_EQ(ReadBytes(optionsPath).substr(804), std::string(61, '\0'));
}

TEST_F(OptionsFileTest, SaveKeepsOrClearsTheRecentAccount) {
    struct Case {
        const char* current;
        const char* saved;
    };
    const Case cases[] = {
        {"new", "F:\\Tillory\\CKdata\\SAMPLE.CKB"},  // no account chosen this run: unchanged
        {"", ""},
        {"F:\\Tillory\\CKdata\\CHECK1.CKB", "F:\\Tillory\\CKdata\\CHECK1.CKB"},
    };
    for (const Case& c : cases) {
        WriteBytes(optionsPath, Fields(0, 1, 1) + ScrambledRecent("E:\\x\\SAMPLE.CKB") + std::string(61, '\0'));
        Load();
        CopyToBuffer(TestAccount().path, c.current);
        SaveOptions(TestAccount().path);
        EXPECT_EQ(PlainRecent(ReadBytes(optionsPath)), c.saved) << c.current;
        EXPECT_STREQ(OptionsData().mostRecent, c.saved) << c.current;
        // Filler after the stored terminator never reaches memory.
        for (size_t i = std::strlen(c.saved); i < OptionsPathSize; ++i)
            ASSERT_EQ(OptionsData().mostRecent[i], 0) << c.current;
    }
}

// The field is single-byte text: a path outside ASCII is stored as the part
// below the program's folder, and the next start finds the account again.
TEST_F(OptionsFileTest, RecentAccountOutsideAsciiIsStoredAsTheFieldCanHoldIt) {
    const std::string kept = BaseFolderPath;
    const std::string base = folder.Path() + "\xE6\x97\xA5\xE6\x9C\xAC money \xF0\x9F\x92\xB0\\";  // 日本 money 💰
    BaseFolderPath = base;
    Load();
    CopyToBuffer(TestAccount().path, (base + "CKdata\\CHECK1.CKB").c_str());
    SaveOptions(TestAccount().path);
    BaseFolderPath = kept;
    EXPECT_EQ(PlainRecent(ReadBytes(optionsPath)), "CKdata\\CHECK1.CKB");
    std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
    Load((base + "CKdata\\").c_str());
    EXPECT_EQ(std::string(OptionsData().mostRecent), base + "CKdata\\CHECK1.CKB");
}

TEST_F(OptionsFileTest, LongestRecentPathAndShowStateSurviveARun) {
    std::string dataFolder = folder.Path();
    std::string name(771 - dataFolder.size(), 'n');
    std::string recent = dataFolder + name;
    ASSERT_EQ(recent.size(), 771u);
    Load(dataFolder.c_str());
    CopyToBuffer(TestAccount().path, recent.c_str());
    NoteShowState(2);
    OptionsData().left = -5;
    g_Date.SetFormat(3);
    SaveOptions(TestAccount().path);
    EXPECT_EQ(OptionsData().exitShowState, 3);

    std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
    g_Date.SetFormat(0);
    Load(dataFolder.c_str());
    EXPECT_EQ(std::string(OptionsData().mostRecent), recent);
    EXPECT_EQ(OptionsData().exitShowState, 3);
    EXPECT_EQ(OptionsData().showState, 3);
    EXPECT_EQ(OptionsData().left, -5);
    EXPECT_EQ(g_Date.m_DateFormat, 3);
    EXPECT_FALSE(HasPasswordSet());
}

// The size types are those of WM_SIZE: 2 for maximised gives show state 3, and 0 for restored
// gives 1. Minimising, 1, leaves a state of 3 alone, so a window minimised from full size is still
// remembered as maximised. Other types change nothing.
TEST_F(OptionsFileTest, ShowStateFollowsMaximiseAndRestore) {
    const struct {
        unsigned sizeType;
        int32_t before, after;
    } cases[] = {{2, 1, 3}, {0, 3, 1}, {1, 3, 3}, {4, 1, 1}};
    for (const auto& c : cases) {
        OptionsData().showState = c.before;
        NoteShowState(c.sizeType);
        EXPECT_EQ(OptionsData().showState, c.after) << c.sizeType;
    }
}

TEST_F(OptionsFileTest, FailedWriteKeepsTheOldFile) {
    Load();
    std::string old = ReadBytes(optionsPath);
    CopyToBuffer(TestAccount().path, "F:\\Tillory\\CKdata\\CHECK1.CKB");

    FileFaultPlan writeFails;
    writeFails.failWriteNumber = 1;
    SetFileFaultPlan(writeFails);
    SaveOptions(TestAccount().path);
    ClearFileFaultPlan();
    ASSERT_EQ(answers.Boxes().size(), 2u);
    EXPECT_EQ(answers.Boxes()[0].text, "An error occured while trying to write to the file.");
    EXPECT_EQ(answers.Boxes()[0].caption, "Error: DATAFILEOUTPUT::Write");
    EXPECT_EQ(answers.Boxes()[1].caption, "Settings Not Saved");
    EXPECT_EQ(ReadBytes(optionsPath), old);

    answers.Clear();
    FileFaultPlan flushFails;
    flushFails.failFlush = true;
    SetFileFaultPlan(flushFails);
    SaveOptions(TestAccount().path);
    ClearFileFaultPlan();
    EXPECT_EQ(ReadBytes(optionsPath), old);

    answers.Clear();
    FileFaultPlan replaceFails;
    replaceFails.failReplace = true;
    SetFileFaultPlan(replaceFails);
    SaveOptions(TestAccount().path);
    ClearFileFaultPlan();
    EXPECT_TRUE(answers.Boxes().empty());  // said already, and no save has worked since
    EXPECT_EQ(ReadBytes(optionsPath), old);
    EXPECT_EQ(folder.Listing(), "Options.bak Options.dta");

    SaveOptions(TestAccount().path);
    EXPECT_EQ(PlainRecent(ReadBytes(optionsPath)), "F:\\Tillory\\CKdata\\CHECK1.CKB");
}

// A folder removed (while Tillory runs, say) is made again at the next save.
TEST_F(OptionsFileTest, RemovedFolderIsMadeAgainAtTheNextSave) {
    folder.Remove();
    Load();
    EXPECT_EQ(OptionsData().signature, -3);
    EXPECT_EQ(OptionsData().width, 800);
    folder.Remove();
    SaveOptions(TestAccount().path);
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_EQ(ReadBytes(optionsPath).size(), CurrentSize);
}

TEST_F(OptionsFileTest, TheFileIsReadWithReadAccessOnly) {
    WriteBytes(optionsPath, Fields(0, 1, 1) + ScrambledRecent("") + std::string(61, '\0'));
    DATAFILEINPUT in(optionsPath.c_str());
    // The access mode is checked because asking for write access as well would fail on a file that
    // may only be read.
    EXPECT_EQ(in.access, static_cast<DWORD>(GENERIC_READ));
    EXPECT_EQ(in.disposition, static_cast<DWORD>(OPEN_EXISTING));
    unsigned char buffer[CurrentSize];
    EXPECT_EQ(in.Read(buffer, sizeof buffer), CurrentSize);
    // The output goes to another name because the input object still has the options file open.
    DATAFILEOUTPUT out((folder / "other.dta").c_str(), 0);
    EXPECT_EQ(out.access, static_cast<DWORD>(GENERIC_WRITE));
}

// A path Windows refuses says so; it is neither a damaged file nor a reason
// to lock anyone out.
TEST_F(OptionsFileTest, APathWindowsRefusesIsReportedAsSuchNotAsDamage) {
    const std::string refused[] = {folder / "bad<name>\\Options.dta", folder / "Options.dta:?\\x"};
    for (const std::string& path : refused) {
        answers.Clear();
        EXPECT_FALSE(LoadOptions(path.c_str(), "F:\\")) << path;
        ASSERT_EQ(answers.Boxes().size(), 1u) << path;
        const std::string& text = answers.Boxes()[0].textUtf8;
        EXPECT_EQ(text.find("Tillory cannot use the folder it was started from:\n" + path + "\n"), 0u) << text;
        EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
        EXPECT_FALSE(HasPasswordSet()) << path;
    }
    EXPECT_EQ(folder.Listing(), "");
}

TEST_F(OptionsFileTest, OptionsPathThatDoesNotFitIsRefused) {
    std::string tooLong = folder.Path() + std::string(800, 'o');
    LoadOptions(tooLong.c_str(), "F:\\");
    EXPECT_EQ(OptionsData().width, 800);
    SaveOptions(TestAccount().path);
    EXPECT_EQ(folder.Listing(), "");
}

}  // namespace

namespace {

// A complete current file of 32 + 772 + 61 = 865 bytes without a password, so a load has no reason
// to rewrite it.
const std::string GoodOptions() {
    return Fields(2, 1, 3) + ScrambledRecent("F:\\Tillory\\CKdata\\CHECK1.CKB") + std::string(61, '\0');
}

TEST_F(OptionsFileTest, AFileHeldForAMomentIsWaitedFor) {
    WriteBytes(optionsPath, GoodOptions());
    {
        // The holder keeps the file for 300 ms, which is within the time LoadOptions goes on
        // trying. The inner block ends the hold before the file is read again below.
        FileHolder holder(optionsPath, 300);
        ASSERT_TRUE(holder.Holds());
        EXPECT_TRUE(LoadOptions(optionsPath.c_str(), "F:\\Tillory\\CKdata\\"));
    }
    EXPECT_EQ(g_Date.m_DateFormat, 2);
    EXPECT_STREQ(OptionsData().mostRecent, "F:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_EQ(ReadBytes(optionsPath), GoodOptions());
}

// A file that exists but cannot be read is not a damaged one: the user is
// told, the program does not start (no run without the password check) and
// nothing is written over the file.  The same holds for the last good copy
// when Options.dta is empty and the copy is needed.
TEST_F(OptionsFileTest, AFileHeldLongerIsNeitherReplacedNorIgnored) {
    const std::string lastGoodPath = folder / "Options.bak";
    struct Case {
        const char* name;
        std::string file;
        std::string held;
    };
    const Case cases[] = {
        {"Options.dta held", GoodOptions(), optionsPath},
        {"Options.dta empty, its last good copy held", "", lastGoodPath},
    };
    for (const Case& c : cases) {
        WriteBytes(optionsPath, c.file);
        WriteBytes(lastGoodPath, GoodOptions());
        answers.Clear();
        {
            FileHolder holder(c.held, 4000);
            ASSERT_TRUE(holder.Holds()) << c.name;
            EXPECT_FALSE(LoadOptions(optionsPath.c_str(), "F:\\Tillory\\CKdata\\")) << c.name;
        }
        ASSERT_EQ(answers.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(answers.Boxes()[0].text, "Tillory cannot read its options file " + c.held +
                                               " because another program is using it.\n"
                                               "Close that program or wait a moment, then start Tillory again.")
            << c.name;
        EXPECT_EQ(answers.Boxes()[0].caption, "Options File Error");
        EXPECT_EQ(ReadBytes(optionsPath), c.file) << c.name;
        EXPECT_EQ(ReadBytes(lastGoodPath), GoodOptions()) << c.name;
    }
}

}  // namespace

namespace {

std::string WithVerifier(const std::string& head, const char* password) {
    PasswordVerifier made = {};
    if (*password && !MakePasswordVerifier(password, made)) return {};
    return head + std::string(9, '\0') + std::string(reinterpret_cast<const char*>(&made), sizeof made);
}

bool Mentions(const std::vector<std::string>& texts, const char* part) {
    for (const std::string& t : texts)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// Damage never locks anyone out: a damaged field outside the password part
// takes its default, the password part stays as it was, and a file that
// cannot be read at all is taken from its last good copy, "Options.bak".
// Only when neither can be read does the default record apply, said once.
TEST_F(OptionsFileTest, DamagedOptionsKeepThePasswordAndNeverLockOut) {
    const std::string lastGoodPath = folder / "Options.bak";
    const std::string recent = "F:\\Tillory\\CKdata\\CHECK1.CKB";
    struct Damage {
        const char* name;
        bool readable;  // the file keeps its size: its fields can be read one by one
        std::string (*damage)(const std::string& good);
    };
    const Damage damages[] = {
        {"cut to 812 bytes", false, [](const std::string& g) { return g.substr(0, 812); }},
        {"0 bytes", false, [](const std::string&) { return std::string(); }},
        {"bad signature", true, [](const std::string& g) { return Le32(0x12345678u) + g.substr(4); }},
        {"date format 4", true, [](const std::string& g) { return g.substr(0, 4) + Le32(4) + g.substr(8); }},
        {"show state 0", true, [](const std::string& g) { return g.substr(0, 8) + Le32(0) + g.substr(12); }},
    };
    for (const char* password : {"", "pw"}) {
        const std::string good = WithVerifier(Fields(2, 3, 3) + ScrambledRecent(recent), password);
        ASSERT_EQ(good.size(), CurrentSize);
        for (const Damage& d : damages) {
            for (bool lastGood : {false, true}) {
                std::string name = std::string(d.name) + (*password ? ", password" : ", no password") +
                                   (lastGood ? ", good second copy" : ", no second copy");
                WriteBytes(optionsPath, d.damage(good));
                DeleteFileA(lastGoodPath.c_str());
                if (lastGood) WriteBytes(lastGoodPath, good);
                std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
                answers.Clear();
                EXPECT_TRUE(LoadOptions(optionsPath.c_str(), "F:\\Tillory\\CKdata\\")) << name;

                bool lost = !d.readable && !lastGood;  // neither copy can be read
                EXPECT_EQ(HasPasswordSet(), *password && !lost) << name;
                EXPECT_TRUE(!*password || lost || VerifyPassword(password)) << name;
                const OptionsRecord& r = OptionsData();
                EXPECT_EQ(r.width, lost ? 800 : 1024) << name;
                EXPECT_STREQ(r.mostRecent, lost ? "" : recent.c_str()) << name;
                bool dateKept = !lost && std::string(d.name) != "date format 4";
                EXPECT_EQ(g_Date.m_DateFormat, dateKept ? 2 : 0) << name;
                bool stateKept = !lost && std::string(d.name) != "show state 0";
                EXPECT_EQ(r.showState, stateKept ? 3 : 1) << name;
                // Said once, at start; the lost password only where it is so.
                EXPECT_EQ(answers.Boxes().size(), 1u) << name;
                EXPECT_EQ(Mentions(answers.Texts(), "If a password was set, it is gone"), lost) << name;

                // The repaired file is in place, and so is its second copy.
                std::string repaired = ReadBytes(optionsPath);
                EXPECT_EQ(repaired.size(), CurrentSize) << name;
                EXPECT_EQ(ReadBytes(lastGoodPath), repaired) << name;
                std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
                answers.Clear();
                Load();
                EXPECT_TRUE(answers.Boxes().empty()) << name << ": said again at the next start";
                EXPECT_EQ(HasPasswordSet(), *password && !lost) << name << ", next start";
            }
        }
    }
}

// Every successful write leaves the second copy equal to the file; a write
// that fails leaves both as they were.
TEST_F(OptionsFileTest, TheSecondCopyFollowsEverySuccessfulWrite) {
    const std::string lastGoodPath = folder / "Options.bak";
    Load();
    EXPECT_EQ(ReadBytes(lastGoodPath), ReadBytes(optionsPath));
    CopyToBuffer(TestAccount().path, "F:\\Tillory\\CKdata\\CHECK1.CKB");
    SaveOptions(TestAccount().path);
    EXPECT_EQ(PlainRecent(ReadBytes(lastGoodPath)), "F:\\Tillory\\CKdata\\CHECK1.CKB");
    ASSERT_TRUE(StorePasswordVerifier("pw"));
    std::string withPassword = ReadBytes(optionsPath);
    EXPECT_EQ(ReadBytes(lastGoodPath), withPassword);

    FileFaultPlan replaceFails;
    replaceFails.failReplace = true;
    SetFileFaultPlan(replaceFails);
    g_Date.SetFormat(3);
    SaveOptions(TestAccount().path);
    ClearFileFaultPlan();
    EXPECT_EQ(ReadBytes(optionsPath), withPassword);
    EXPECT_EQ(ReadBytes(lastGoodPath), withPassword);
}

// A password part that is not as a writer leaves it is taken from the
// second copy; without one there is no password, and the start says so.
TEST_F(OptionsFileTest, ADamagedPasswordPartComesFromTheSecondCopy) {
    const std::string lastGoodPath = folder / "Options.bak";
    std::string head = Fields(2, 1, 1) + ScrambledRecent("E:\\CKdata\\CHECK1.CKB");
    std::string good = WithVerifier(head, "pw");
    ASSERT_EQ(good.size(), CurrentSize);
    std::string verifier = good.substr(813);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"zeroed verifier with a round count", head + std::string(9, '\0') + Le32(1000) + std::string(48, '\0')},
        {"round count 0", head + std::string(9, '\0') + Le32(0) + verifier.substr(4)},
        {"round count out of range", head + std::string(9, '\0') + Le32(10000000) + verifier.substr(4)},
        {"old password bytes in the current form", head + ScrambledPassword("pw") + std::string(52, '\0')},
    };
    for (const Case& c : cases) {
        for (bool lastGood : {false, true}) {
            WriteBytes(optionsPath, c.bytes);
            DeleteFileA(lastGoodPath.c_str());
            if (lastGood) WriteBytes(lastGoodPath, good);
            answers.Clear();
            Load();
            EXPECT_EQ(HasPasswordSet(), lastGood) << c.name << " " << lastGood;
            EXPECT_TRUE(!lastGood || VerifyPassword("pw")) << c.name;
            EXPECT_EQ(g_Date.m_DateFormat, 2) << c.name << ": the other fields are kept";
            EXPECT_EQ(answers.Boxes().size(), 1u) << c.name << " " << lastGood;
            EXPECT_EQ(Mentions(answers.Texts(), "If a password was set, it is gone"), !lastGood) << c.name;
        }
    }
}

// A flipped byte inside the check value leaves it well formed, so nothing
// tells it from a real one; where the second copy holds another value, the
// password matching that one opens too, and the file gets it back.
TEST_F(OptionsFileTest, ACheckValueDamagedUnseenStillTakesThePassword) {
    const std::string lastGoodPath = folder / "Options.bak";
    const std::string good = WithVerifier(Fields(2, 1, 1) + ScrambledRecent("E:\\CKdata\\CHECK1.CKB"), "pw");
    ASSERT_EQ(good.size(), CurrentSize);
    struct Case {
        const char* name;
        size_t offset;  // of the flipped byte
    };
    const Case cases[] = {{"round count", 813}, {"salt", 820}, {"digest", 850}, {"last byte", 864}};
    for (const Case& c : cases) {
        std::string damaged = good;
        damaged[c.offset] = static_cast<char>(damaged[c.offset] ^ 0x01);
        WriteBytes(optionsPath, damaged);
        WriteBytes(lastGoodPath, good);
        answers.Clear();
        Load();
        EXPECT_TRUE(HasPasswordSet()) << c.name;
        EXPECT_FALSE(VerifyPassword("wrong")) << c.name;
        SaveOptions(TestAccount().path);  // a run ended before the right password: the copy keeps its value
        EXPECT_EQ(ReadBytes(lastGoodPath), good) << c.name;
        EXPECT_TRUE(VerifyPassword("pw")) << c.name;
        EXPECT_EQ(ReadBytes(optionsPath).substr(813), good.substr(813)) << c.name << ": the file is mended";
        EXPECT_TRUE(answers.Boxes().empty()) << c.name;
    }
}

}  // namespace

namespace {

// A save that fails is said once, with the cause, until a save succeeds
// again; a later failure is said again.  Nothing is written over the file.
TEST_F(OptionsFileTest, SettingsThatCannotBeSavedAreSaidOnceWithTheCause) {
    Load();
    std::string before = ReadBytes(optionsPath);
    struct Case {
        const char* name;
        FileFaultPlan plan;
        DWORD holdMs;
        const char* cause;
    };
    FileFaultPlan none, replaceFails, createFails, writeFails;
    replaceFails.failReplace = true;  // as Windows says access denied
    createFails.failCreate = true;    // as a write-protected medium
    writeFails.failWriteNumber = 1;   // as a full disk
    const Case cases[] = {
        {"held by another program", none, 3000, "another program is using it"},
        {"access denied", replaceFails, 0, "Windows denied access"},
        {"write-protected", createFails, 0, "write-protected"},
        {"disk full", writeFails, 0, "the disk is full"},
    };
    for (const Case& c : cases) {
        answers.Clear();
        size_t boxesAtFirst = 0;
        {
            std::unique_ptr<FileHolder> holder;
            if (c.holdMs) {
                holder = std::make_unique<FileHolder>(optionsPath, c.holdMs);
                ASSERT_TRUE(holder->Holds()) << c.name;
            }
            for (int attempt = 0; attempt < 2; ++attempt) {
                SetFileFaultPlan(c.plan);
                g_Date.SetFormat(attempt + 1);
                SaveOptions(TestAccount().path);
                ClearFileFaultPlan();
                if (attempt == 0) boxesAtFirst = answers.Boxes().size();
            }
        }
        // No box of any kind for a failure already said (a change of the date
        // format, say, each time the menu is used).
        EXPECT_EQ(answers.Boxes().size(), boxesAtFirst) << c.name << ": the second failure showed a box";
        EXPECT_EQ(ReadBytes(optionsPath), before) << c.name;
        std::vector<std::string> texts;
        for (const RecordedMessageBox& box : answers.Boxes())
            if (box.caption == "Settings Not Saved") texts.push_back(box.text);
        ASSERT_EQ(texts.size(), 1u) << c.name << ": once, not at every attempt";
        EXPECT_NE(texts[0].find("Tillory could not save its settings in " + optionsPath), std::string::npos)
            << texts[0];
        EXPECT_NE(texts[0].find(c.cause), std::string::npos) << c.name << ": " << texts[0];

        answers.Clear();
        g_Date.SetFormat(3);
        SaveOptions(TestAccount().path);
        EXPECT_TRUE(answers.Boxes().empty()) << c.name;
        EXPECT_EQ(ReadBytes(optionsPath).substr(4, 4), Le32(3)) << c.name << ": saved once it could be";
        g_Date.SetFormat(0);
        SaveOptions(TestAccount().path);
        before = ReadBytes(optionsPath);
    }
}

// A file where the options folder should be: said once at start, with the
// cause, and the program runs on its settings in memory.
TEST_F(OptionsFileTest, AFileInPlaceOfTheOptionsFolderIsSaidOnce) {
    WriteBytes(folder / "CKoptions", "not a folder");
    optionsPath = folder / "CKoptions\\Options.dta";
    Load();
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].caption, "Settings Not Saved");
    EXPECT_NE(answers.Boxes()[0].text.find("is a file, not a folder"), std::string::npos)
        << answers.Boxes()[0].text;
    g_Date.SetFormat(2);
    SaveOptions(TestAccount().path);
    EXPECT_EQ(answers.Boxes().size(), 1u) << "said again";
    EXPECT_EQ(ReadBytes(folder / "CKoptions"), "not a folder");

    // Once the file is gone, the next save makes the folder and writes.
    DeleteFileA((folder / "CKoptions").c_str());
    SaveOptions(TestAccount().path);
    EXPECT_EQ(ReadBytes(optionsPath).substr(4, 4), Le32(2));
}

}  // namespace
