/*
 * Checks the side file's byte layout and what can be recovered from damaged ones. The layout is a
 * version text and number, then seven texts, each with a length prefix and scrambled with a
 * repeating key. The helpers build the expected bytes on their own, so SerializeAcctInfo and
 * DecodeAcctInfoImage are compared with a second account of the format and not just with each
 * other. Damaged images are made by cutting, extending or altering a good one, and the tests count
 * how many texts survive.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/acct_info_codec.h"
#include "storage/errors.h"

namespace {

// The stored key: side files written by any build must stay readable.
const unsigned char Key[9] = {0x3B, 0xA7, 0x15, 0xC9, 0x62, 0x0E, 0xD4, 0x81, 0x5F};

// Shifts put the low byte first whatever the host's byte order: 20 becomes 14 00 00 00.
std::string Le32(uint32_t v) {
    std::string s;
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i));
    return s;
}
// Subtracts the key byte modulo 256, starting again at Key[0] for each string. 'a' (61) is stored
// as 61 - 3B = 26 at position 0, and wraps to BA at position 1, where the key byte is A7. The
// prefix counts the text's bytes and is not scrambled itself.
std::string StoredString(const std::string& plain) {
    std::string s = plain;
    for (size_t p = 0; p < s.size(); ++p) s[p] = static_cast<char>(static_cast<unsigned char>(s[p]) - Key[p % 9]);
    return Le32(static_cast<uint32_t>(s.size())) + s;
}
// With an eight-character text the header takes 4 + 8 + 4 = 16 bytes, the offset the tests below
// use for the first text. The defaults are the accepted version; other arguments make a header
// that must be refused.
std::string Header(const std::string& text = "VESKORAN", uint32_t number = 0xEF11ABCDu) {
    return Le32(static_cast<uint32_t>(text.size())) + text + Le32(number);
}
// An empty text is just its zero length, so the file is 16 + 7 * 4 = 44 bytes.
std::string EmptySideFile() {
    std::string image = Header();
    for (int i = 0; i < 7; ++i) image += Le32(0);
    return image;
}

TEST(SideFileImage, EmptyStringsGiveTheFortyFourByteFile) {
    std::string empty[AcctInfoStringCount];
    MemorySerializer out;
    SerializeAcctInfo(out, empty);
    ASSERT_EQ(out.Bytes().size(), 44u);
    EXPECT_EQ(out.Bytes(), EmptySideFile());
    // Written out as a literal, so a mistake in Le32 cannot hide the same one in the serializer.
    EXPECT_EQ(out.Bytes().substr(0, 4), std::string("\x08\0\0\0", 4));
}

TEST(SideFileImage, TextsAreStoredScrambledAndReadBackPlain) {
    std::string strings[AcctInfoStringCount] = {
        "First Bank", "1 Main St\r\nTown", "555-0100", "12345678", "Checking", "0.5", "Notes of twenty byte"};
    // The slice below takes the last 24 bytes, 4 of length and 20 of text, and is right only for
    // this size.
    ASSERT_EQ(strings[6].size(), 20u);
    MemorySerializer out;
    SerializeAcctInfo(out, strings);
    std::string expected = Header();
    for (const std::string& s : strings) expected += StoredString(s);
    EXPECT_EQ(out.Bytes(), expected);
    // The notes: length prefix 20 and every stored byte differs from the plain one.
    std::string notes = out.Bytes().substr(out.Bytes().size() - 24);
    EXPECT_EQ(notes.substr(0, 4), Le32(20));
    // Holds for any text, since no key byte is zero.
    for (size_t p = 0; p < 20; ++p) EXPECT_NE(notes[4 + p], strings[6][p]) << p;

    std::string back[AcctInfoStringCount];
    ASSERT_TRUE(DecodeAcctInfoImage(out.Bytes().data(), out.Bytes().size(), back));
    for (int i = 0; i < AcctInfoStringCount; ++i) EXPECT_EQ(back[i], strings[i]) << i;
}

// Positions 0 and 9 both use the first key byte, so equal letters there stay equal. The 256-byte
// string has every byte value once, including zero and those where the subtraction wraps, and must
// survive the round trip.
TEST(SideFileImage, KeyRepeatsEveryNineBytesAndRestartsPerString) {
    std::string text = "aXXXXXXXXaYYY";  // 'a' at 0 and 9
    EncodeInfoString(text);
    EXPECT_EQ(text[0], text[9]);
    std::string other = "a";
    EncodeInfoString(other);
    EXPECT_EQ(other[0], text[0]);
    std::string all(256, '\0');
    for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
    std::string copy = all;
    EncodeInfoString(copy);
    DecodeInfoString(copy);
    EXPECT_EQ(copy, all);
}

TEST(SideFileRecovery, WhatIsReadBeforeAFailureStays) {
    struct Case {
        const char* name;
        std::string image;
        bool ok;
        int firstEmpty;  // index of the first string left empty
    };
    std::string full = Header();
    for (int i = 0; i < 7; ++i) full += StoredString("s" + std::to_string(i));
    std::string threeRead = Header() + StoredString("s0") + StoredString("s1") + StoredString("s2");
    // The wrong texts and numbers keep the header at 16 bytes, so all seven strings are still
    // found behind it. "VESKORA" is one byte shorter and moves them to offset 15, and nothing is
    // recovered.
    const Case cases[] = {
        {"complete", full, true, 7},
        {"empty file", "", false, 0},
        // Behind a damaged header the texts still read whole, to the end of the file.
        {"wrong version text", Header("VESKORAM") + full.substr(16), false, 7},
        {"short version text", Header("VESKORA") + full.substr(16), false, 0},
        {"wrong version number", Header("VESKORAN", 1) + full.substr(16), false, 7},
        {"ends after three strings", threeRead, false, 3},
        {"ends inside the fourth string", threeRead + Le32(10) + "abc", false, 3},
        {"cut inside the header", full.substr(0, 10), false, 0},
        {"huge length prefix", Header() + Le32(0x7FFFFFFF) + "x", false, 0},
    };
    for (const Case& c : cases) {
        std::string strings[AcctInfoStringCount];
        // Filled beforehand so that an empty result proves the decoder cleared the string and did
        // not just leave it alone.
        for (std::string& s : strings) s = "old";
        EXPECT_EQ(DecodeAcctInfoImage(c.image.data(), c.image.size(), strings), c.ok) << c.name;
        for (int i = 0; i < AcctInfoStringCount; ++i) {
            if (i < c.firstEmpty) EXPECT_EQ(strings[i], "s" + std::to_string(i)) << c.name << " " << i;
            else EXPECT_EQ(strings[i], "") << c.name << " " << i;
        }
    }
}

// A damaged side file keeps every text that can still be read whole: those
// before the damage, or all seven when only the version header is hit and
// the texts after it end exactly with the file.
TEST(SideFileRecovery, DamagedFilesKeepEveryTextReadInFull) {
    const std::string texts[AcctInfoStringCount] = {"Bank", "Road", "555", "0042", "Checking", "1.5", "Notes"};
    std::string body;
    size_t textAt[AcctInfoStringCount];  // where each text's length prefix starts
    for (int i = 0; i < AcctInfoStringCount; ++i) {
        // The header's 16 bytes come first, so "Bank" starts at 16 and, after 4 + 4 bytes, "Road"
        // at 24. The cases cut and flip at these offsets.
        textAt[i] = 16 + body.size();
        body += StoredString(texts[i]);
    }
    const std::string full = Header() + body;
    // Works on a copy, so each case starts from the undamaged image.
    auto flipped = [&](size_t at, unsigned char mask) {
        std::string image = full;
        image[at] = static_cast<char>(image[at] ^ mask);
        return image;
    };
    struct Case {
        const char* name;
        std::string image;
        int kept;  // texts read in full, from the first
    };
    // Flipping bit 0 in the third length byte adds 65536, making the fourth text's length 65540,
    // far beyond the file. A damaged version text combined with a cut keeps nothing, though five
    // texts are whole: with the header in doubt, only an exact end of the file vouches for them.
    const Case cases[] = {
        {"cut inside the header", full.substr(0, 10), 0},
        {"cut right after the header", full.substr(0, 16), 0},
        {"cut inside the third text's length", full.substr(0, textAt[2] + 2), 2},
        {"cut inside the fifth text", full.substr(0, textAt[4] + 6), 4},
        {"one byte short", full.substr(0, full.size() - 1), 6},
        {"a flipped byte in the version text", flipped(4 + 7, 0x01), 7},
        {"a flipped byte in the version text's length", flipped(0, 0x10), 7},
        {"a flipped byte in the version number", flipped(12 + 1, 0x40), 7},
        {"the fourth text's length far too large", flipped(textAt[3] + 2, 0x01), 3},
        {"the first text's length negative", flipped(textAt[0] + 3, 0x80), 0},
        {"a byte after the seventh text", full + "x", 7},
        {"a flipped version text and cut short", flipped(4, 0x01).substr(0, textAt[5]), 0},
        {"another kind of file", std::string("\xFE") + std::string(200, 'a'), 0},
    };
    for (const Case& c : cases) {
        std::string strings[AcctInfoStringCount];
        // False does not mean nothing was read: a single extra byte at the end fails the file and
        // still leaves all seven texts.
        EXPECT_FALSE(DecodeAcctInfoImage(c.image.data(), c.image.size(), strings)) << c.name;
        for (int i = 0; i < AcctInfoStringCount; ++i)
            EXPECT_EQ(strings[i], i < c.kept ? texts[i] : "") << c.name << ", text " << i;
    }
    // The undamaged image must succeed, which ties the failures above to the damage.
    std::string strings[AcctInfoStringCount];
    EXPECT_TRUE(DecodeAcctInfoImage(full.data(), full.size(), strings));
    for (int i = 0; i < AcctInfoStringCount; ++i) EXPECT_EQ(strings[i], texts[i]);
}

// DeSerializeAcctInfo reports a wrong version by throwing, where DecodeAcctInfoImage returns
// false: code 0 for the text, 1 for the number. The starting value -1 shows up if nothing is
// thrown.
TEST(SideFileRecovery, VersionChecksThrowTheirCodes) {
    struct Case {
        std::string image;
        int code;
    };
    const Case cases[] = {{Header("VESKORAX"), 0}, {Header("VESKORAN", 1), 1}};
    for (const Case& c : cases) {
        std::string strings[AcctInfoStringCount];
        MemoryDeSerializer in(c.image.data(), c.image.size());
        int code = -1;
        try {
            DeSerializeAcctInfo(in, strings);
        } catch (const ExceptionsAcctInfoCreditCard& e) {
            code = e.code;
        }
        EXPECT_EQ(code, c.code);
    }
}

// The letter goes directly before ".CKB" and the folder stays as it is. A name with no stem still
// gets it, giving "I.CKB".
TEST(SideFilePathRule, IBeforeTheExtension) {
    EXPECT_EQ(SideFilePath("C:\\T\\CKdata\\CHECK1.CKB"), "C:\\T\\CKdata\\CHECK1I.CKB");
    EXPECT_EQ(SideFilePath("SAMPLE.CKB"), "SAMPLEI.CKB");
    EXPECT_EQ(SideFilePath(".CKB"), "I.CKB");
}

}  // namespace
