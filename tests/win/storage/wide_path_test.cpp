// Paths handed to the wide Windows calls: converted, and made full and long
// where the plain form would be refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interchange/wide_paths.h"
#include "win_base/wide_path.h"

TEST(WidePath, LongPathsAreMadeFullWithBackslashesInTheLongForm) {
    wchar_t current[MAX_PATH] = {};
    DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
    ASSERT_GT(length, 0u) << "GetCurrentDirectoryW: error " << GetLastError();
    std::wstring here(current, length);
    // Only a drive's root comes back with a closing backslash, so one is added for other folders.
    if (here.back() != L'\\') here += L'\\';

    const std::string part(60, 'p');
    // Longer than MAX_PATH, which is 260, so the plain form would be refused.
    const std::string deep = "C:\\" + part + "\\" + part + "\\" + part + "\\" + part + "\\" + part;  // 308 units
    const struct {
        std::string path;
        std::wstring expected;
    } cases[] = {
        {"C:\\Tillory\\CKdata\\CHECK1.CKB", L"C:\\Tillory\\CKdata\\CHECK1.CKB"},
        {"C:\\\xE6\x97\xA5\xE6\x9C\xAC\\money \xF0\x9F\x92\xB0 box", L"C:\\\x65E5\x672C\\money \xD83D\xDCB0 box"},
        {deep, L"\\\\?\\" + WideText(deep)},
        {"C:/" + part + "/" + part + "/" + part + "/" + part + "/" + part, L"\\\\?\\" + WideText(deep)},
        {deep + "\\x\\..\\.\\CHECK1.CKB", L"\\\\?\\" + WideText(deep + "\\CHECK1.CKB")},
        {part + "\\" + part + "\\" + part + "\\" + part + "\\" + part,
         L"\\\\?\\" + here + WideText(deep.substr(3))},
        {"\\\\?\\" + deep + "\\..", L"\\\\?\\" + WideText(deep + "\\..")},  // the long form is taken as it is
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Text(WidePath(c.path)), Utf8Text(c.expected)) << c.path;
}

TEST(WidePath, FilesAndFoldersBeyondThePlainLimitsCanBeMadeReadAndRemoved) {
    wchar_t temp[MAX_PATH] = {};
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    // GetTempPathW ends its answer with a backslash, so the name follows directly. The process id
    // keeps test runs at the same time apart.
    std::string root = Utf8Text(std::wstring(temp)) + "wide path \xE6\x97\xA5\xE6\x9C\xAC " +
                       std::to_string(GetCurrentProcessId());
    std::string folder = root;
    std::vector<std::string> made;
    for (int i = 0; i < 5; ++i) {
        // Each level adds a backslash, 60 letters, a space and a surrogate pair, 64 units in all,
        // so five levels give 320 and pass the check below wherever the temp folder is.
        folder += "\\" + std::string(60, 'a' + i) + " \xF0\x9F\x92\xB0";
        made.push_back(folder);
    }
    ASSERT_GE(WideText(folder).size(), 300u);
    ASSERT_TRUE(CreateDirectoryW(WidePath(root).c_str(), nullptr)) << "error " << GetLastError();
    // CreateDirectoryW makes only the last level of a path, so parents come first.
    for (const auto& f : made)
        ASSERT_TRUE(CreateDirectoryW(WidePath(f).c_str(), nullptr)) << "error " << GetLastError();
    std::string file = folder + "\\CHECK1.CKB";
    HANDLE h =
        CreateFileW(WidePath(file).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(h, "abc", 3, &written, nullptr));
    CloseHandle(h);

    WIN32_FILE_ATTRIBUTE_DATA data = {};
    EXPECT_TRUE(GetFileAttributesExW(WidePath(file).c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.nFileSizeLow, 3u);
    WIN32_FIND_DATAW found = {};
    HANDLE search = FindFirstFileW(WidePath(folder + "\\*.CKB").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE) << "error " << GetLastError();
    // The search answers with the bare name, without the folder or the long prefix.
    EXPECT_EQ(Utf8Text(found.cFileName, wcslen(found.cFileName)), "CHECK1.CKB");
    // An open search keeps a hold on the folder, which would get in the way of removing it below.
    FindClose(search);

    EXPECT_TRUE(DeleteFileW(WidePath(file).c_str())) << "error " << GetLastError();
    // RemoveDirectoryW takes only an empty folder, so the deepest goes first.
    for (auto f = made.rbegin(); f != made.rend(); ++f)
        EXPECT_TRUE(RemoveDirectoryW(WidePath(*f).c_str())) << "error " << GetLastError();
    EXPECT_TRUE(RemoveDirectoryW(WidePath(root).c_str())) << "error " << GetLastError();
}
