// The executable's folder from the command line and the fixed paths built from it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "storage/app_paths.h"
#include "storage/folders.h"

// A quoted argument runs to the closing quote, or to the end of the line if there is none, and
// loses its quotes. Blanks before the argument are skipped.
TEST(Folders, FirstArgumentIsQuotedOrUpToTheFirstBlank) {
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"\"E:\\My Tools\\Tillory.exe\" extra", "E:\\My Tools\\Tillory.exe"},
        {"E:\\Tools\\Tillory.exe -x", "E:\\Tools\\Tillory.exe"},
        {"  Tillory.exe", "Tillory.exe"},
        {"\"E:\\unterminated", "E:\\unterminated"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstArgument(c.line), c.expected) << c.line;
    EXPECT_EQ(FirstArgument(nullptr), "");
}

// The start argument decides as long as it contains a backslash. A bare name carries no folder, so
// the module path is used instead, and if that is empty too the result is empty. A program in the
// root gives "E:" without a backslash.
TEST(Folders, ExecutableFolderDropsTheLastBackslashAndWhatFollows) {
    const struct {
        const char* start;
        const char* module;
        const char* expected;
    } cases[] = {
        {"E:\\Tillory\\Tillory.exe", "C:\\other\\Tillory.exe", "E:\\Tillory"},
        {"E:\\Tillory.exe", "C:\\other\\Tillory.exe", "E:"},
        {"Tillory.exe", "F:\\Stick\\Apps\\Tillory.exe", "F:\\Stick\\Apps"},  // bare name
        {"Tillory", "F:\\Stick\\Tillory.exe", "F:\\Stick"},
        {"Tillory", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ExecutableFolder(c.start, c.module), c.expected) << c.start;
}

TEST(Folders, SetUpPathsFillsEveryFixedPath) {
    // The folder is passed without a closing backslash, as ExecutableFolder returns it; SetUpPaths
    // adds the separator.
    ASSERT_TRUE(SetUpPaths("E:\\Tillory"));
    EXPECT_EQ(BaseFolderPath, "E:\\Tillory\\");
    EXPECT_EQ(DataFolderPath, "E:\\Tillory\\CKdata\\");
    EXPECT_EQ(OptionsFolderPath, "E:\\Tillory\\CKoptions\\");
    EXPECT_STREQ(AccountPaths[0], "E:\\Tillory\\CKdata\\");
    EXPECT_STREQ(AccountPaths[1], "E:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_STREQ(AccountPaths[2], "E:\\Tillory\\CKdata\\SAMPLE.CKB");
    EXPECT_STREQ(OptionsFilePath, "E:\\Tillory\\CKoptions\\Options.dta");
    // Zero-filled behind the text.
    for (size_t i = std::strlen(AccountPaths[1]); i < PathBufferSize; ++i) ASSERT_EQ(AccountPaths[1][i], 0);
}

TEST(Folders, AFolderTooLongForTheBuffersIsRefusedWholeNotCut) {
    const size_t longest = LongestUsableFolder();
    // "CKoptions\Options.dta" is the longest tail: 1 + 10 + 11 characters.
    EXPECT_EQ(longest, 771u - 22u);
    // "E:\" takes three characters, so the folder has 749, and with the tail of 22 the options
    // path reaches 771 characters, followed by its terminator.
    std::string fits = "E:\\" + std::string(longest - 3, 'a');
    ASSERT_TRUE(SetUpPaths(fits));
    EXPECT_EQ(std::strlen(OptionsFilePath), 771u);
    EXPECT_EQ(OptionsFilePath[771], 0);

    // One more character would make the options path 772 long. The shorter paths would still fit,
    // yet all are cleared, so no caller can go on with half a set or with the values of the
    // successful call before.
    std::string tooLong = fits + "b";
    EXPECT_FALSE(SetUpPaths(tooLong));
    EXPECT_EQ(OptionsFilePath[0], 0);
    for (const auto& path : AccountPaths) EXPECT_EQ(path[0], 0);
    EXPECT_TRUE(DataFolderPath.empty());
    EXPECT_TRUE(OptionsFolderPath.empty());
    EXPECT_FALSE(SetUpPaths(std::string(5000, 'x')));
}
