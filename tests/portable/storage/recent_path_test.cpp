// The most recent account's path as the options file's single-byte field keeps it.
#include <gtest/gtest.h>

#include "storage/recent_path.h"

TEST(RecentPath, StoresWhatTheSingleByteFieldCanHold) {
    const std::string japanese = "E:\\\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\\";  // E:\日本語\ (UTF-8)
    const struct {
        std::string path, base, shortForm, expected;
    } cases[] = {
        {"E:\\Tillory\\CKdata\\CHECK1.CKB", "E:\\Tillory\\", "", "E:\\Tillory\\CKdata\\CHECK1.CKB"},
        {japanese + "CKdata\\CHECK1.CKB", japanese, "E:\\8A0B~1\\CKdata\\CHECK1.CKB", "CKdata\\CHECK1.CKB"},
        // An account file outside the program's folder: its short form.
        {japanese + "CHECK1.CKB", "E:\\Tillory\\", "E:\\8A0B~1\\CHECK1.CKB", "E:\\8A0B~1\\CHECK1.CKB"},
        // A name of its own outside ASCII: the short form of the whole path.
        {japanese + "CKdata\\\xF0\x9F\x92\xB0.CKB", japanese, "E:\\8A0B~1\\CKdata\\F09F~1.CKB",
         "E:\\8A0B~1\\CKdata\\F09F~1.CKB"},
        // No short form (switched off on the drive): kept as it is.
        {japanese + "CKdata\\\xF0\x9F\x92\xB0.CKB", japanese, "", japanese + "CKdata\\\xF0\x9F\x92\xB0.CKB"},
        {japanese + "CHECK1.CKB", "", japanese + "CHECK1.CKB", japanese + "CHECK1.CKB"},
        {"", "E:\\Tillory\\", "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(StoredRecentPath(c.path, c.base, c.shortForm), c.expected) << c.path;
}
