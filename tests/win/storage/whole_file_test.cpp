// Reading a file whole, and listing the account files of a folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "storage/folder_files_win.h"
#include "storage/whole_file_win.h"
#include "win/storage/storage_files.h"

TEST(WholeFile, BytesComeOutWholeOrNotAtAllWithTheWindowsError) {
    TempFolder folder;
    // The length 11 counts ten characters and the literal's closing zero, so the data has a zero
    // byte inside and another at the end; a read that stopped at a zero would come out short.
    const std::string bytes("one\0two\r\n\xFF", 11);
    WriteBytes(folder / "file.bin", bytes);
    WriteBytes(folder / "empty.bin", "");
    // The limit is inclusive: 11 bytes pass with a limit of 11 and fail with 10, and an empty file
    // passes even a limit of 0.
    const struct {
        const char* name;
        uint64_t largest;
        DWORD error;
        std::string read;
    } cases[] = {
        {"file.bin", LargestWholeFile, 0, bytes},
        {"file.bin", bytes.size(), 0, bytes},
        {"file.bin", bytes.size() - 1, ERROR_FILE_TOO_LARGE, ""},
        {"empty.bin", 0, 0, ""},
        {"missing.bin", LargestWholeFile, ERROR_FILE_NOT_FOUND, ""},
    };
    for (const auto& c : cases) {
        // The old content shows that a good read replaces the string and a failed one empties it.
        std::string read = "left over";
        EXPECT_EQ(ReadWholeFile(folder / c.name, read, c.largest), c.error) << c.name << " " << c.largest;
        EXPECT_EQ(read, c.read) << c.name << " " << c.largest;
    }

    // A file held without sharing is not read, and says so.
    HANDLE held = CreateFileW(WidePath(folder / "file.bin").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE) << GetLastError();
    std::string read;
    EXPECT_EQ(ReadWholeFile(folder / "file.bin", read), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // The holder itself reads it through its handle, as bytes of either kind.
    std::vector<unsigned char> image;
    // Sharing is checked when a file is opened, so reading through the handle already held
    // succeeds.
    EXPECT_EQ(ReadAllOf(held, image), 0u);
    EXPECT_EQ(std::string(image.begin(), image.end()), bytes);
    CloseHandle(held);
}

TEST(FolderFiles, OnlyTheFilesThatMatchAreListed) {
    TempFolder folder;
    for (const char* name : {"CHECK1.CKB", "CHECK1I.CKB", "savings.ckb", "notes.txt"})
        WriteBytes(folder / name, "x");
    ASSERT_TRUE(MakeFolder(folder / "Folder.CKB"));
    std::vector<std::string> names = FileNamesIn(folder.Path());
    // Windows promises no order for a folder listing, so the names are sorted before they are
    // compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CHECK1.CKB", "CHECK1I.CKB", "savings.ckb"}));
    names = FileNamesIn(folder.Path(), "*");
    // The three account files and notes.txt; Folder.CKB is left out under either pattern because
    // it is a folder.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_TRUE(FileNamesIn(folder / "missing\\").empty());
}
