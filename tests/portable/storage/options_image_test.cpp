/*
 * Checks how the stored options file is decoded, repaired and written. Images are built byte by
 * byte at fixed offsets: eight 32-bit numbers, a scrambled path of 772 bytes at 32, nine password
 * bytes at 804 and, in the current form, a check value at 813. The size alone picks the form;
 * after that each field is judged by itself, and a bad one falls back without costing the others.
 * Further tests take the path and password steps separately, since both depend on finding a
 * terminating zero.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "storage/options_image.h"

namespace {

// The stored key: options files of any build must stay readable.
const unsigned char Key[9] = {0x5C, 0x21, 0x9E, 0x47, 0xB3, 0x6A, 0x0D, 0xE8, 0x74};

// Writes the low byte first whatever the host's byte order. The cast to unsigned keeps the shift
// well defined for negative values: -3 becomes FD FF FF FF.
std::string Le32(int32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    return s;
}

// An options file image built by hand: fields, the scrambled recent path with
// filler 0xEE after it, the older form's scrambled password, the verifier.
std::string Image(size_t size, int32_t signature, int32_t dateFormat, int32_t show, int32_t exitShow,
                  const std::string& recent, const std::string& password = "") {
    std::string image = Le32(signature) + Le32(dateFormat) + Le32(show) + Le32(exitShow) + Le32(10) + Le32(20) +
                        Le32(640) + Le32(480);
    std::string field(772, static_cast<char>(0xEE));
    // The loop runs one step past the text so that its terminating zero is scrambled too; the
    // reader finds the end by it. The path uses only the first eight key bytes, in turn.
    for (size_t i = 0; i <= recent.size() && i < 772; ++i) {
        unsigned char plain = i < recent.size() ? static_cast<unsigned char>(recent[i]) : 0;
        field[i] = static_cast<char>(plain - Key[i % 8]);
    }
    image += field;
    std::string pw(9, '\0');
    // Unlike the path, the password field uses all nine key bytes, one for each position. The
    // unused tail is scrambled zeros, so an empty password does not look like a zero field.
    for (size_t i = 0; i < 9; ++i) {
        unsigned char plain = i < password.size() ? static_cast<unsigned char>(password[i]) : 0;
        pw[i] = static_cast<char>(plain - Key[i]);
    }
    if (password.empty() && size != 813) pw.assign(9, '\0');  // the current form keeps it zero
    image += pw;
    image.resize(size, '\0');
    return image;
}

// Decodes an image and copies the record out only if the file was usable, so a caller can prove
// that its own record was left alone. The password is set in either case, and all receives the
// complete result if given.
OptionsImageKind Decode(const std::string& image, OptionsRecord& record, std::string& password,
                        const char* folder = "F:\\Tillory\\CKdata\\", DecodedOptions* all = nullptr) {
    DecodedOptions d =
        DecodeOptionsImage(reinterpret_cast<const unsigned char*>(image.data()), image.size(), folder, 1000);
    if (d.kind != OptionsImageKind::Unusable) record = d.record;
    password = d.oldPassword;
    if (all) *all = d;
    return d.kind;
}

TEST(OptionsImage, DefaultRecord) {
    OptionsRecord r;
    // Filling the record with a pattern first reveals any byte that SetDefaultOptions fails to
    // set.
    std::memset(&r, 0x55, sizeof r);
    SetDefaultOptions(r);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&r);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b), 32),
              Le32(-3) + Le32(0) + Le32(1) + Le32(1) + Le32(0) + Le32(0) + Le32(800) + Le32(600));
    for (size_t i = 32; i < sizeof r; ++i) ASSERT_EQ(b[i], 0) << i;
}

// Only the size makes a file unusable; in a file of a usable size each
// damaged field takes its default and the others are kept.
TEST(OptionsImage, UsableFilesAndTheRecoveryTable) {
    const size_t current = sizeof(OptionsRecord);
    struct Case {
        const char* name;
        std::string image;
        OptionsImageKind kind;
        bool damaged, dateReset, stateReset;
    };
    // After the kind come the expected flags: damaged, date format reset, window state reset. A
    // bad signature counts as damage but resets neither field. Date formats 4 and -1 lie outside
    // the range, and either of the two window states can trigger the one state flag.
    const Case cases[] = {
        {"current form", Image(current, -3, 2, 3, 1, "E:\\T\\CKdata\\CHECK1.CKB"), OptionsImageKind::Current,
         false, false, false},
        {"older form", Image(813, -3, 0, 1, 3, ""), OptionsImageKind::OldForm, false, false, false},
        {"812 bytes", Image(812, -3, 0, 1, 1, ""), OptionsImageKind::Unusable, false, false, false},
        {"814 bytes", Image(814, -3, 0, 1, 1, ""), OptionsImageKind::Unusable, false, false, false},
        {"one byte more than current", Image(current + 1, -3, 0, 1, 1, ""), OptionsImageKind::Unusable, false,
         false, false},
        {"empty", "", OptionsImageKind::Unusable, false, false, false},
        {"bad signature", Image(current, -2, 2, 3, 3, ""), OptionsImageKind::Current, true, false, false},
        {"dateFormat 4", Image(current, -3, 4, 3, 3, ""), OptionsImageKind::Current, true, true, false},
        {"dateFormat -1", Image(current, -3, -1, 3, 3, ""), OptionsImageKind::Current, true, true, false},
        {"showState 2", Image(current, -3, 2, 2, 3, ""), OptionsImageKind::Current, true, false, true},
        {"exitShowState 0", Image(current, -3, 2, 3, 0, ""), OptionsImageKind::Current, true, false, true},
    };
    for (const Case& c : cases) {
        OptionsRecord r;
        SetDefaultOptions(r);
        // No image stores 77 here, so the value shows whether the record was overwritten; the
        // images store 10.
        r.left = 77;
        std::string password;
        DecodedOptions d;
        EXPECT_EQ(Decode(c.image, r, password, "F:\\", &d), c.kind) << c.name;
        if (c.kind == OptionsImageKind::Unusable) {
            EXPECT_EQ(r.left, 77) << c.name << ": record untouched";
            continue;
        }
        EXPECT_TRUE(IsValidOptionsRecord(r)) << c.name;
        EXPECT_EQ(d.damaged, c.damaged) << c.name;
        EXPECT_EQ(d.resets.dateFormat, c.dateReset) << c.name;
        EXPECT_EQ(d.resets.windowState, c.stateReset) << c.name;
        EXPECT_EQ(r.left, 10) << c.name << ": the rectangle is kept";
        // A reset gives 0. Otherwise the stored value stays, which is 2 in the current-form images
        // that pass and 0 in the older one.
        EXPECT_EQ(r.dateFormat, c.dateReset ? 0 : c.kind == OptionsImageKind::Current ? 2 : 0) << c.name;
        EXPECT_TRUE(d.passwordIntact) << c.name;
    }
}

TEST(OptionsImage, RecentPathIsReBasedIntoTheDataFolder) {
    OptionsRecord r;
    std::string password;
    ASSERT_EQ(Decode(Image(sizeof r, -3, 1, 1, 3, "E:\\Tillory\\CKdata\\CHECK1.CKB"), r, password),
              OptionsImageKind::Current);
    EXPECT_STREQ(r.mostRecent, "F:\\Tillory\\CKdata\\CHECK1.CKB");
    EXPECT_EQ(r.dateFormat, 1);
    EXPECT_EQ(r.exitShowState, 3);
    EXPECT_EQ(r.width, 640);
    // The 0xEE filler behind the stored path must be gone as well, not merely hidden behind the
    // terminator.
    for (size_t i = std::strlen(r.mostRecent); i < sizeof r.mostRecent; ++i) ASSERT_EQ(r.mostRecent[i], 0);
}

TEST(OptionsImage, OnlyAPlainFinalNameSurvivesReBasing) {
    struct Case {
        const char* stored;
        const char* rebased;
    };
    // Only what follows the last slash of either kind is kept, then put behind the data folder.
    // Empty names, dot names, colons, wildcards, control characters and device names give an empty
    // path. Device names count in either case and with an ending, but only as the whole base name,
    // so CONSOLE passes where CON does not.
    const Case cases[] = {
        {"", ""},
        {"CHECK1.CKB", "D:\\data\\CHECK1.CKB"},
        {"E:\\a\\b\\SAMPLE.CKB", "D:\\data\\SAMPLE.CKB"},
        {"E:/a/b/SAMPLE.CKB", "D:\\data\\SAMPLE.CKB"},
        {"..\\..\\Windows/evil.CKB", "D:\\data\\evil.CKB"},
        {"E:\\a\\..", ""},
        {"E:\\a\\.", ""},
        {"E:\\a\\", ""},
        {"E:\\a/", ""},
        {"C:evil.CKB", ""},
        {"E:\\a\\x?.CKB", ""},
        {"E:\\a\\x*.CKB", ""},
        {"E:\\a\\x|y", ""},
        {"E:\\a\\x\"y", ""},
        {"E:\\a\\x<y>", ""},
        {"E:\\a\\tab\there", ""},
        {"E:\\a\\CON", ""},
        {"E:\\a\\nul.CKB", ""},
        {"E:\\a\\COM1.txt", ""},
        {"E:\\a\\CONSOLE.CKB", "D:\\data\\CONSOLE.CKB"},
    };
    for (const Case& c : cases) {
        char field[OptionsPathSize] = {};
        std::strcpy(field, c.stored);
        RebaseMostRecent(field, "D:\\data\\");
        EXPECT_STREQ(field, c.rebased) << c.stored;
    }
}

TEST(OptionsImage, ReBasedPathThatDoesNotFitIsDropped) {
    // The folder has 761 characters with its backslash. The field holds 771 and a terminator, so
    // one more letter in the file name is too many, and the path is dropped rather than cut short.
    std::string folder(760, 'f');
    folder += "\\";
    char field[OptionsPathSize] = {};
    std::strcpy(field, "E:\\CHECK1.CKB");  // 761 + 10 = 771 characters: fits
    RebaseMostRecent(field, folder.c_str());
    EXPECT_EQ(std::string(field), folder + "CHECK1.CKB");
    std::strcpy(field, "E:\\CHECK12.CKB");  // 772: does not
    RebaseMostRecent(field, folder.c_str());
    EXPECT_STREQ(field, "");
}

TEST(OptionsImage, ScrambleRoundTripsAndIgnoresFiller) {
    char field[OptionsPathSize] = {};
    // This is the longest text that still leaves room for the terminator, which is then scrambled
    // as the last byte: 771 % 8 = 3, so with key byte 3.
    std::string longest(771, 'p');
    std::memcpy(field, longest.data(), longest.size());
    ScrambleMostRecent(field);
    for (size_t i = 0; i < 771; ++i)
        ASSERT_EQ(static_cast<unsigned char>(field[i]), static_cast<unsigned char>('p' - Key[i % 8])) << i;
    ASSERT_EQ(static_cast<unsigned char>(field[771]), static_cast<unsigned char>(0 - Key[771 % 8]));
    EXPECT_TRUE(UnscrambleMostRecent(field));
    EXPECT_EQ(std::string(field), longest);

    char shortField[OptionsPathSize] = {};
    std::strcpy(shortField, "C:\\x");
    ScrambleMostRecent(shortField);
    // Index 4 holds the scrambled terminator, so the filler starts at 5. Its values must not
    // matter, since unscrambling ends at the first zero and clears the rest.
    for (size_t i = 5; i < OptionsPathSize; ++i) shortField[i] = static_cast<char>(i * 7);  // any filler
    EXPECT_TRUE(UnscrambleMostRecent(shortField));
    EXPECT_STREQ(shortField, "C:\\x");
    for (size_t i = 4; i < OptionsPathSize; ++i) ASSERT_EQ(shortField[i], 0) << i;
}

TEST(OptionsImage, RecentWithoutTerminatorIsEmpty) {
    char field[OptionsPathSize];
    // Every byte unscrambles to q, so no end is found. The function reports false and clears the
    // whole field, leaving no unterminated text behind.
    for (size_t i = 0; i < OptionsPathSize; ++i) field[i] = static_cast<char>('q' - Key[i % 8]);
    EXPECT_FALSE(UnscrambleMostRecent(field));
    for (char c : field) ASSERT_EQ(c, 0);
}

TEST(OptionsImage, OlderFormPasswordIsRecovered) {
    struct Case {
        const char* password;
    };
    const Case cases[] = {{""}, {"a"}, {"Secret 1"}, {"12345678"}};
    for (const Case& c : cases) {
        OptionsRecord r;
        std::string password;
        ASSERT_EQ(Decode(Image(813, -3, 0, 1, 1, "E:\\CKdata\\SAMPLE.CKB", c.password), r, password),
                  OptionsImageKind::OldForm);
        EXPECT_EQ(password, c.password);
        // The password is handed back separately through oldPassword, and its bytes in the record
        // are cleared.
        for (char b : r.password) EXPECT_EQ(b, 0);
        EXPECT_STREQ(r.mostRecent, "F:\\Tillory\\CKdata\\SAMPLE.CKB");
    }
    // Nine bytes with no terminator: at most eight characters are taken.
    char nine[9];
    for (int i = 0; i < 9; ++i) nine[i] = static_cast<char>('z' - Key[i]);
    // This function by itself just stops at eight characters. Refusing a field without its end is
    // left to DecodeOptionsImage, as the next test shows.
    EXPECT_EQ(UnscrambleOldPassword(nine), "zzzzzzzz");
}

TEST(OptionsImage, AnOlderFormPasswordWithoutItsEndIsDamagedNotAPassword) {
    // The older writer stored at most eight characters and their zero; nine
    // bytes that unscramble to no zero are damage (an all-zero field is a
    // current-form file cut after 813 bytes), never a password nobody knows.
    struct Case {
        const char* name;
        std::string field;
        bool intact;
    };
    std::string noEnd(9, '\0');
    for (int i = 0; i < 9; ++i) noEnd[i] = static_cast<char>('z' - Key[i]);
    // Nine raw zeros unscramble to the key bytes themselves, none of which is zero, so no end is
    // found. Eight characters are the limit that still has its zero in the ninth byte.
    const Case cases[] = {
        {"a current-form file cut at 813 bytes", std::string(9, '\0'), false},
        {"nine characters, no end", noEnd, false},
        {"no password", Image(813, -3, 0, 1, 1, "").substr(804), true},
        {"eight characters", Image(813, -3, 0, 1, 1, "", "12345678").substr(804), true},
    };
    for (const Case& c : cases) {
        // The first 804 bytes are the numbers and the path; the field under test replaces the nine
        // bytes after them, which restores the size of 813.
        std::string image = Image(813, -3, 0, 1, 1, "E:\\CKdata\\SAMPLE.CKB").substr(0, 804) + c.field;
        OptionsRecord r;
        std::string password;
        DecodedOptions d;
        ASSERT_EQ(Decode(image, r, password, "F:\\", &d), OptionsImageKind::OldForm) << c.name;
        EXPECT_EQ(d.passwordIntact, c.intact) << c.name;
        EXPECT_EQ(d.damaged, !c.intact) << c.name;
        if (!c.intact) {
            EXPECT_EQ(password, "") << c.name;
        }
    }
}

// In the current form the nine older-form bytes are always zero: a stray byte
// there beside a whole check value is damage that leaves the value in force.
// Beside no check value it may be what is left of a password: the last good
// copy is asked.
TEST(OptionsImage, AStrayOlderFormByteKeepsAWholeCheckValue) {
    // The parts add up to the 52 bytes replaced at offset 813: 4 + 16 + 32.
    std::string verifier = Le32(1000) + std::string(16, '\x5a') + std::string(32, '\x33');
    struct Case {
        const char* name;
        std::string check;  // the 52-byte check value
        bool intact;
    };
    const Case cases[] = {
        {"a password set", verifier, true},
        {"no password", std::string(52, '\0'), false},
    };
    for (const Case& c : cases) {
        std::string image = Image(sizeof(OptionsRecord), -3, 2, 1, 1, "");
        image.replace(813, 52, c.check);
        // The first of the nine older-form bytes, 804 to 812, is made nonzero; the check value
        // from 813 on is not touched.
        image[804] = 'x';
        OptionsRecord r;
        std::string password;
        DecodedOptions d;
        ASSERT_EQ(Decode(image, r, password, "F:\\", &d), OptionsImageKind::Current) << c.name;
        EXPECT_TRUE(d.damaged) << c.name;
        EXPECT_EQ(d.passwordIntact, c.intact) << c.name;
        // A whole check value must come through byte for byte, although the file as a whole is
        // reported as damaged.
        if (c.intact) {
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(&d.record.passwordVerifier), 52), c.check);
        }
        for (char b : d.record.password) EXPECT_EQ(b, 0) << c.name;
    }
}

}  // namespace
