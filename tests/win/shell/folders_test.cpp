// The executable's folder, the two data folders and the fixed paths.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "main_window_fixture.h"
#include "storage/app_paths.h"
#include "shell/app_start.h"
#include "shell/ensure_folder.h"
#include "storage/folders.h"
#include "win/support/dialog_answerer.h"

namespace {
// INVALID_FILE_ATTRIBUTES has every bit set, the directory bit included. Without the first
// comparison a missing path would pass as a folder.
bool IsFolder(const std::string& path) {
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}
// This is not simply the opposite of IsFolder: a path that does not exist is neither, and both
// functions return false for it.
bool IsPlainFile(const std::string& path) {
    DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
}  // namespace

TEST(Folders, EnsureFolderCreatesOnlyWhatIsMissingAndStepsOverAFileInTheWay) {
    TempFolder temp;
    std::string missing = temp.Path() + "CKdata\\";
    EnsureFolder(missing.c_str());
    EXPECT_TRUE(IsFolder(missing));
    // A file inside shows the existing folder was left alone.
    std::string inside = missing + "keep.txt";
    // CREATE_NEW fails if the file is already there or its folder is missing, so a valid handle
    // proves that the file was made now, inside the new folder.
    HANDLE file = CreateFileA(inside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    EnsureFolder(missing.c_str());
    EXPECT_TRUE(IsPlainFile(inside));

    std::string blocked = temp.Path() + "CKoptions";
    file = CreateFileA(blocked.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    // The name is taken by a plain file. The call must return without replacing it, and the file
    // must still be a file afterwards.
    EnsureFolder((blocked + "\\").c_str());
    EXPECT_TRUE(IsPlainFile(blocked));
}

TEST(Folders, PrepareFoldersCreatesBothFoldersBesideTheExecutable) {
    TempFolder temp;
    std::string exe = temp.Path() + "Tillory.exe";
    // The path is quoted as in a real command line, so a space in the temporary folder's name does
    // not cut it short. The folder taken from it keeps its closing backslash, as temp.Path() does.
    std::string line = "\"" + exe + "\"";
    ASSERT_TRUE(PrepareFolders(line.c_str()));
    EXPECT_EQ(BaseFolderPath, temp.Path());
    EXPECT_TRUE(IsFolder(temp.Path() + "CKoptions"));
    EXPECT_TRUE(IsFolder(temp.Path() + "CKdata"));
    EXPECT_EQ(std::string(OptionsFilePath), temp.Path() + "CKoptions\\Options.dta");
}

TEST(Folders, PrepareFoldersRefusesATooLongFolderWithATrueMessageAndCreatesNothing) {
    TempFolder temp;
    const std::string japanese = "\xE6\x97\xA5";  // 日: three bytes, one character
    std::string plain = temp.Path() + std::string(LongestUsableFolder(), 'd');
    // size() counts bytes, and each added character takes three. Starting from a path within the
    // limit, the loop stops one to three bytes above it, although the path has far fewer
    // characters than that. This is why the second message speaks of bytes.
    std::string wide = temp.Path();
    while (wide.size() <= LongestUsableFolder()) wide += japanese;
    const struct {
        std::string folder, size;
    } cases[] = {
        {plain, "its path is " + std::to_string(plain.size()) + " characters long, and Tillory's files need a folder "
                "path of at most " + std::to_string(LongestUsableFolder()) + " characters."},
        {wide, "its path takes " + std::to_string(wide.size()) + " bytes as Tillory keeps it (a letter beyond plain "
               "ASCII takes two to four), and Tillory's files need a folder path of at most " +
               std::to_string(LongestUsableFolder()) + " bytes."},
    };
    // Each case has its own answerer, so exactly one box is expected both times.
    for (const auto& c : cases) {
        std::string line = "\"" + c.folder + "\\Tillory.exe\"";
        DialogAnswerer answerer;
        EXPECT_FALSE(PrepareFolders(line.c_str()));
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        EXPECT_EQ(answerer.Boxes()[0].caption, "Tillory");
        EXPECT_EQ(answerer.Boxes()[0].text, "Tillory cannot start from this folder: " + c.size +
                                                 "\n\nMove Tillory to a folder with a shorter path.");
        // After a refusal the options path must be an empty string, so no path from an earlier
        // successful call is left in it.
        EXPECT_EQ(OptionsFilePath[0], 0);
        EXPECT_FALSE(IsFolder(c.folder + "\\CKoptions"));
    }
}
