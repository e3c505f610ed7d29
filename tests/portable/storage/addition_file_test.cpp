/*
 * Checks a line-based text format for rows of string fields: a header with kind and version, one
 * line per row, and a closing line with the row count and a CRC-32. Rows are encoded and decoded
 * again, then the bytes are damaged one way at a time, and the decoder must refuse them, name the
 * line and hand back no rows. The remaining tests pin the checksum to a known value and cover the
 * file names built from an account name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "storage/addition_file.h"

namespace {

// These rows hold what a line format could lose: a tab, line feed, backslash and carriage return
// inside fields, a row of one empty field, and empty fields at the end of a row.
const AdditionRows SampleRows = {
    {"FITID-1", "2026-12-05", "-4250"},
    {"tab\there", "new\nline", "back\\slash", "cr\rhere"},
    {""},
    {"Caf\xc3\xa9", "", ""},
};

TEST(AdditionFile, RowsComeBackAsWritten) {
    std::string bytes = EncodeAdditionFile("imports", 2, SampleRows);
    EXPECT_EQ(bytes.compare(0, 18, "Tillory imports 2\r"), 0);
    AdditionDecoded decoded = DecodeAdditionFile("imports", 2, bytes);
    ASSERT_TRUE(decoded.ok) << decoded.problem;
    EXPECT_EQ(decoded.version, 2);
    EXPECT_EQ(decoded.rows, SampleRows);

    AdditionDecoded empty = DecodeAdditionFile("schedule", 1, EncodeAdditionFile("schedule", 1, {}));
    ASSERT_TRUE(empty.ok) << empty.problem;
    EXPECT_TRUE(empty.rows.empty());
}

TEST(AdditionFile, DamageIsRefusedWholeWithItsLine) {
    const std::string good = EncodeAdditionFile("imports", 1, SampleRows);
    std::string flipped = good;
    flipped[good.find("2026")] = '3';  // one byte of a row changed
    struct Case {
        const char* what;
        std::string bytes;
        std::string kind;
        int newest;
        const char* problemStart;
    };
    // The case with a row too many also upsets the check value, yet the count is the problem
    // expected, so the decoder has to compare the count first.
    const Case cases[] = {
        {"empty", "", "imports", 1, "the file is empty"},
        {"cut inside the last line", good.substr(0, good.size() - 3), "imports", 1, "line 6: the file ends inside"},
        {"cut after a whole row", good.substr(0, good.find("end\t")), "imports", 1, "line 5: the closing line"},
        {"another kind", good, "schedule", 1, "line 1: this is not a Tillory schedule file"},
        {"a newer version", EncodeAdditionFile("imports", 3, {}), "imports", 2, "line 1: version 3"},
        {"version 0", EncodeAdditionFile("imports", 0, {}), "imports", 2, "line 1: version 0"},
        {"a changed byte", flipped, "imports", 1, "line 6: the check value does not match"},
        {"a row too many", good.substr(0, good.find("end\t")) + "x\r\n" + good.substr(good.find("end\t")), "imports",
         1, "line 7: the closing line counts 4 rows, the file holds 5"},
        {"a bare line feed", "Tillory imports 1\nend\t0\t00000000\r\n", "imports", 1, "line 1: a line break"},
    };
    for (const Case& c : cases) {
        AdditionDecoded decoded = DecodeAdditionFile(c.kind, c.newest, c.bytes);
        EXPECT_FALSE(decoded.ok) << c.what;
        EXPECT_TRUE(decoded.rows.empty()) << c.what;
        EXPECT_EQ(decoded.problem.compare(0, std::string(c.problemStart).size(), c.problemStart), 0)
            << c.what << ": " << decoded.problem;
    }
}

TEST(AdditionFile, StrayEscapeBehindAGoodCheckValueIsRefused) {
    // Written by hand with a matching check value: the loader still refuses it.
    std::string body = "Tillory imports 1\r\na\\q\r\n";
    char crc[9];
    // The check value covers the header and the rows with their CR LF, but not the closing line.
    // Eight hex digits and the terminating zero fill the nine bytes.
    std::snprintf(crc, sizeof crc, "%08x", static_cast<unsigned>(Crc32(body)));
    AdditionDecoded decoded = DecodeAdditionFile("imports", 1, body + "end\t1\t" + crc + "\r\n");
    EXPECT_FALSE(decoded.ok);
    EXPECT_EQ(decoded.problem, "line 2: a backslash that starts no known escape");
}

// This is the standard check value of CRC-32, so a change of polynomial, start value or bit order
// shows up here.
TEST(AdditionFile, Crc32OfKnownText) { EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); }

TEST(AdditionFile, NamesBesideTheAccountAndInBackup) {
    EXPECT_EQ(AdditionFileName("CHECK1.CKB", "imports"), "CHECK1-imports.txt");
    EXPECT_EQ(AdditionFileName("Savings.ckb", "schedule"), "Savings-schedule.txt");
    EXPECT_EQ(AdditionFileName("NOTES.TXT", "imports"), "");
    EXPECT_EQ(DamagedAdditionName("CHECK1.CKB", "imports", "20270101", {}),
              "CHECK1-imports-damaged-2027-01-01.txt");
    // Taken names are compared without regard to case, so the entry in the other case still forces
    // the number 2.
    EXPECT_EQ(DamagedAdditionName("CHECK1.CKB", "imports", "20270101", {"check1-imports-damaged-2027-01-01.TXT"}),
              "CHECK1-imports-damaged-2027-01-01-2.txt");
    EXPECT_EQ(DamagedAdditionName("CHECK1.CKB", "imports", "2027011", {}), "");
}

}  // namespace
