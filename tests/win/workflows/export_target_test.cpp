// Where File > Export Account Data may write, and that it writes whole files.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "storage/app_paths.h"
#include "workflows/export_account.h"
#include "workflows/export_target.h"
#include "storage/replace_file_win.h"

namespace {
// Points the program's data and options folders at a scratch tree in the temp directory, then
// checks which paths count as inside them and what a failed export leaves behind. The process id
// in the tree's name keeps test runs going on at the same time apart. Both folder paths are
// globals, so SetUp keeps the old values and TearDown puts them back. RemoveDirectoryA takes only
// empty folders, so a test that writes a new file must add it to the list in TearDown. The choice
// of export format needs no folders and is tested without the fixture.
class ExportTarget : public testing::Test {
protected:
    void SetUp() override {
        char temp[MAX_PATH] = {};
        GetTempPathA(MAX_PATH, temp);
        base_ = std::string(temp) + "ExportTarget" + std::to_string(GetCurrentProcessId()) + "\\";
        CreateDirectoryA(base_.c_str(), nullptr);
        CreateDirectoryA((base_ + "CKdata").c_str(), nullptr);
        CreateDirectoryA((base_ + "CKoptions").c_str(), nullptr);
        CreateDirectoryA((base_ + "Exports").c_str(), nullptr);
        keptData_ = DataFolderPath;
        keptOptions_ = OptionsFolderPath;
        DataFolderPath = base_ + "CKdata\\";
        OptionsFolderPath = base_ + "CKoptions\\";
    }
    void TearDown() override {
        ClearFileFaultPlan();
        DataFolderPath = keptData_;
        OptionsFolderPath = keptOptions_;
        for (const char* file : {"Exports\\out.csv", "Exports\\out.cs~", "CKdata\\CHECK1.CKB"})
            DeleteFileA((base_ + file).c_str());
        // The empty name stands for the base folder itself and comes last, once its subfolders are
        // gone.
        for (const char* folder : {"CKdata", "CKoptions", "Exports", ""})
            RemoveDirectoryA((base_ + folder).c_str());
    }
    static std::string Contents(const std::string& path) {
        // Binary mode keeps "\r\n" as written, so the comparison sees the exact bytes.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string base_, keptData_, keptOptions_;
};
}  // namespace

// Letter case, "..", forward slashes and folders that do not exist must not hide a path inside. A
// shared beginning is not enough: "CKdataX" and "CKdata.csv" are outside, as the folder's name has
// to end there.
TEST_F(ExportTarget, FilesInsideTheDataAndOptionsFoldersAreRefusedHoweverNamed) {
    struct Case {
        std::string path;
        bool inside;
    } cases[] = {
        {base_ + "CKdata\\CHECK1.CKB", true},
        {base_ + "ckDATA\\check1.ckb", true},
        {base_ + "Exports\\..\\CKdata\\new.csv", true},
        {base_ + "CKoptions\\Options.dta", true},
        {base_ + "CKoptions/Export.csv", true},
        {base_ + "CKdata\\No folder here\\x.csv", true},
        {base_ + "CKdata", true},
        {base_ + "Exports\\out.csv", false},
        {base_ + "CKdata.csv", false},
        {base_ + "CKdataX\\out.csv", false},
        {base_ + "out.csv", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsInsideProgramFolders(c.path), c.inside) << c.path;
    // The short (8.3) form of the folder, where the file system has one.
    char shortName[MAX_PATH] = {};
    // Returns 0 when no short form can be had, and the check is then left out.
    if (GetShortPathNameA((base_ + "CKoptions").c_str(), shortName, MAX_PATH)) {
        EXPECT_TRUE(IsInsideProgramFolders(std::string(shortName) + "\\x.csv")) << shortName;
    }
}

TEST_F(ExportTarget, AFailedWriteLeavesTheFileThatWasThere) {
    const std::string target = base_ + "Exports\\out.csv";
    ASSERT_TRUE(WriteExportFile(target, "first\r\n"));
    EXPECT_EQ(Contents(target), "first\r\n");
    // The three rounds are a failed write, a write that stores too little and a failed replace of
    // the target. Each starts from a fresh plan, so no fault carries over.
    for (int failure = 0; failure < 3; ++failure) {
        FileFaultPlan plan;
        if (failure == 0) plan.failWriteNumber = 1;
        if (failure == 1) plan.failWriteNumber = 1, plan.shortWrite = true;
        if (failure == 2) plan.failReplace = true;
        SetFileFaultPlan(plan);
        EXPECT_FALSE(WriteExportFile(target, "second, longer\r\n")) << failure;
        ClearFileFaultPlan();
        EXPECT_EQ(Contents(target), "first\r\n") << failure;
        // The temporary file must be gone too, not left beside the target.
        EXPECT_EQ(GetFileAttributesA(TemporaryPathFor(target).c_str()), INVALID_FILE_ATTRIBUTES) << failure;
    }
    ASSERT_TRUE(WriteExportFile(target, "second\r\n"));
    EXPECT_EQ(Contents(target), "second\r\n");
}

// An extension outweighs the filter, and filter 2 means QIF only for a name without one. The dot
// in "a.qif" belongs to a folder and does not count.
TEST(ExportFormat, TheNameOrTheChosenFilterDecides) {
    EXPECT_TRUE(ExportAsQif("C:\\a\\Household.qif", 1));
    EXPECT_TRUE(ExportAsQif("C:\\a\\Household.QIF", 1));
    EXPECT_FALSE(ExportAsQif("C:\\a\\Household.csv", 2));
    EXPECT_TRUE(ExportAsQif("C:\\a\\Household", 2));
    EXPECT_FALSE(ExportAsQif("C:\\a.qif\\Household", 1));
    EXPECT_FALSE(ExportAsQif("C:\\a\\Household.txt", 1));
}
