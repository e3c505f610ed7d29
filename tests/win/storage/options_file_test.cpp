#include <gtest/gtest.h>

#include "core/dates.h"
#include "storage/app_paths.h"
#include "storage/options_file.h"
#include "storage/options_init.h"
#include "storage/password_verifier.h"
#include "storage/replace_file_win.h"
#include "win/storage/storage_files.h"
#include "portable/storage/log_capture.h"
#include "win/support/dialog_answerer.h"

namespace {

const unsigned char Key[9] = {0x5C, 0x21, 0x9E, 0x47, 0xB3, 0x6A, 0x0D, 0xE8, 0x74};
const size_t CurrentSize = 813 + 52;

std::string Fields(int32_t dateFormat, int32_t show, int32_t exitShow, int32_t signature = -3) {
    return Le32(static_cast<uint32_t>(signature)) + Le32(dateFormat) + Le32(show) + Le32(exitShow) + Le32(40) +
           Le32(50) + Le32(1024) + Le32(700);
}
std::string ScrambledRecent(const std::string& recent) {
    std::string field(772, static_cast<char>(0x99));
    for (size_t i = 0; i <= recent.size(); ++i) {
        unsigned char plain = i < recent.size() ? static_cast<unsigned char>(recent[i]) : 0;
        field[i] = static_cast<char>(plain - Key[i % 8]);
    }
    return field;
}
std::string ScrambledPassword(const std::string& password) {
    std::string field(9, '\0');
    for (size_t i = 0; i < 9; ++i) {
        unsigned char plain = i < password.size() ? static_cast<unsigned char>(password[i]) : 0;
        field[i] = static_cast<char>(plain - Key[i]);
    }
    return field;
}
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
        CopyToBuffer(CurrentAccountPath, "new");
        optionsPath = folder / "Options.dta";
    }
    void TearDown() override {
        ClearFileFaultPlan();
        SetPasswordIterationsForNewVerifiers(DefaultPasswordIterations);
        g_Date.SetFormat(0);
        CopyToBuffer(CurrentAccountPath, "new");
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
    EXPECT_EQ(folder.Listing(), "Options.dta");
}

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
        {"bad signature", Fields(2, 3, 3, -4) + good.substr(32)},
        {"dateFormat 4", Fields(4, 3, 3) + good.substr(32)},
        {"showState 0", Fields(2, 0, 3) + good.substr(32)},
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

// A damaged or crafted file never lets anyone in without the password: it
// counts as protected by a password nobody can give, also after the next save.
TEST_F(OptionsFileTest, DamagedFilesNeverMeanNoPassword) {
    PasswordVerifier made;
    ASSERT_TRUE(MakePasswordVerifier("pw", made));
    std::string verifier(reinterpret_cast<const char*>(&made), sizeof made);
    std::string head = Fields(2, 1, 1) + ScrambledRecent("E:\\CKdata\\CHECK1.CKB");
    std::string good = head + std::string(9, '\0') + verifier;
    ASSERT_EQ(good.size(), CurrentSize);
    std::string flagOnly = Le32(1000) + std::string(48, '\0');
    std::string noCount = Le32(0) + verifier.substr(4);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"812 bytes", good.substr(0, 812)},
        {"814 bytes", good.substr(0, 814)},
        {"verifier cut short", good.substr(0, 840)},
        {"one byte more", good + "x"},
        {"bad signature", Fields(2, 1, 1, -4) + good.substr(32)},
        {"dateFormat 4", Fields(4, 1, 1) + good.substr(32)},
        {"showState 0", Fields(2, 0, 1) + good.substr(32)},
        {"zeroed verifier with a round count", head + std::string(9, '\0') + flagOnly},
        {"round count 0", head + std::string(9, '\0') + noCount},
        {"old password bytes in the current form", head + ScrambledPassword("pw") + std::string(52, '\0')},
    };
    for (const Case& c : cases) {
        WriteBytes(optionsPath, c.bytes);
        Load();
        EXPECT_TRUE(HasPasswordSet()) << c.name;
        for (const char* typed : {"", "pw", "x"}) EXPECT_FALSE(VerifyPassword(typed)) << c.name << " " << typed;
        SaveOptions();
        std::memset(&OptionsData(), 0, sizeof(OptionsRecord));
        Load();
        EXPECT_TRUE(HasPasswordSet()) << c.name << ", after a save";
        EXPECT_FALSE(VerifyPassword("pw")) << c.name << ", after a save";
    }
    // The whole file is taken as it is, and an empty one has no password.
    WriteBytes(optionsPath, good);
    Load();
    EXPECT_TRUE(VerifyPassword("pw"));
    WriteBytes(optionsPath, "");
    Load();
    EXPECT_FALSE(HasPasswordSet());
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
    SaveOptions();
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
    EXPECT_EQ(log.Messages().at(0), "OPTIONS_INIT::LoadOptions: Most Recent: E:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_TRUE(HasPasswordSet());
    EXPECT_TRUE(VerifyPassword("Pa55 wd"));
    EXPECT_FALSE(VerifyPassword("pa55 wd"));
    EXPECT_FALSE(VerifyPassword("Pa55 wd "));
    EXPECT_FALSE(VerifyPassword(""));
    EXPECT_STREQ(OptionsData().mostRecent, "F:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_EQ(g_Date.m_DateFormat, 1);

    std::string file = ReadBytes(optionsPath);
    ASSERT_EQ(file.size(), CurrentSize);
    EXPECT_EQ(file.substr(804, 9), std::string(9, '\0'));
    EXPECT_EQ(file.substr(813, 4), Le32(1000));  // the rounds are stored with the verifier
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
    WriteBytes(optionsPath, Fields(0, 1, 1) + ScrambledRecent("") + ScrambledPassword(""));
    Load();
    EXPECT_FALSE(HasPasswordSet());
    EXPECT_EQ(ReadBytes(optionsPath).size(), CurrentSize);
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
        CopyToBuffer(CurrentAccountPath, c.current);
        SaveOptions();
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
    CopyToBuffer(CurrentAccountPath, (base + "CKdata\\CHECK1.CKB").c_str());
    SaveOptions();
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
    CopyToBuffer(CurrentAccountPath, recent.c_str());
    NoteShowState(2);
    OptionsData().left = -5;
    g_Date.SetFormat(3);
    SaveOptions();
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
    CopyToBuffer(CurrentAccountPath, "F:\\Tillory\\CKdata\\CHECK1.CKB");

    FileFaultPlan writeFails;
    writeFails.failWriteNumber = 1;
    SetFileFaultPlan(writeFails);
    SaveOptions();
    ClearFileFaultPlan();
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "An error occured while trying to write to the file.");
    EXPECT_EQ(answers.Boxes()[0].caption, "Error: DATAFILEOUTPUT::Write");
    EXPECT_EQ(ReadBytes(optionsPath), old);

    answers.Clear();
    FileFaultPlan flushFails;
    flushFails.failFlush = true;
    SetFileFaultPlan(flushFails);
    SaveOptions();
    ClearFileFaultPlan();
    EXPECT_EQ(ReadBytes(optionsPath), old);

    answers.Clear();
    FileFaultPlan replaceFails;
    replaceFails.failReplace = true;
    SetFileFaultPlan(replaceFails);
    SaveOptions();
    ClearFileFaultPlan();
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_EQ(ReadBytes(optionsPath), old);
    EXPECT_EQ(folder.Listing(), "Options.dta");

    SaveOptions();
    EXPECT_EQ(PlainRecent(ReadBytes(optionsPath)), "F:\\Tillory\\CKdata\\CHECK1.CKB");
}

TEST_F(OptionsFileTest, RemovedFolderRunsOnDefaultsSilently) {
    folder.Remove();
    Load();
    EXPECT_EQ(OptionsData().signature, -3);
    EXPECT_EQ(OptionsData().width, 800);
    SaveOptions();
    EXPECT_TRUE(answers.Boxes().empty());
    EXPECT_FALSE(Exists(optionsPath));
}

TEST_F(OptionsFileTest, TheFileIsReadWithReadAccessOnly) {
    WriteBytes(optionsPath, Fields(0, 1, 1) + ScrambledRecent("") + std::string(61, '\0'));
    DATAFILEINPUT in(optionsPath.c_str());
    EXPECT_EQ(in.access, static_cast<DWORD>(GENERIC_READ));
    EXPECT_EQ(in.disposition, static_cast<DWORD>(OPEN_EXISTING));
    unsigned char buffer[CurrentSize];
    EXPECT_EQ(in.Read(buffer, sizeof buffer), CurrentSize);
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
        ASSERT_EQ(answers.Boxes().size(), 1u) << path << " gives no message; password damaged: " << IsPasswordDamaged();
        const std::string& text = answers.Boxes()[0].textUtf8;
        EXPECT_EQ(text.find("Tillory cannot use the folder it was started from:\n" + path + "\n"), 0u) << text;
        EXPECT_EQ(text.find("damaged"), std::string::npos) << text;
        EXPECT_FALSE(IsPasswordDamaged()) << path;
        EXPECT_FALSE(HasPasswordSet()) << path;
    }
    EXPECT_EQ(folder.Listing(), "");
}

TEST_F(OptionsFileTest, OptionsPathThatDoesNotFitIsRefused) {
    std::string tooLong = folder.Path() + std::string(800, 'o');
    LoadOptions(tooLong.c_str(), "F:\\");
    EXPECT_EQ(OptionsData().width, 800);
    SaveOptions();
    EXPECT_EQ(folder.Listing(), "");
}

}  // namespace

namespace {

const std::string GoodOptions() {
    return Fields(2, 1, 3) + ScrambledRecent("F:\\Tillory\\CKdata\\CHECK1.CKB") + std::string(61, '\0');
}

TEST_F(OptionsFileTest, AFileHeldForAMomentIsWaitedFor) {
    WriteBytes(optionsPath, GoodOptions());
    {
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
// nothing is written over the file.
TEST_F(OptionsFileTest, AFileHeldLongerIsNeitherReplacedNorIgnored) {
    WriteBytes(optionsPath, GoodOptions());
    {
        FileHolder holder(optionsPath, 4000);
        ASSERT_TRUE(holder.Holds());
        EXPECT_FALSE(LoadOptions(optionsPath.c_str(), "F:\\Tillory\\CKdata\\"));
    }
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, "Tillory cannot read its options file " + optionsPath +
                                           " because another program is using it.\n"
                                           "Close that program or wait a moment, then start Tillory again.");
    EXPECT_EQ(answers.Boxes()[0].caption, "Options File Error");
    EXPECT_EQ(ReadBytes(optionsPath), GoodOptions());
}

}  // namespace
