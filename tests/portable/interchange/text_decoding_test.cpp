// A file's bytes as text, by the byte-order mark it begins with.
#include <gtest/gtest.h>

#include "interchange/text_decoding.h"

// Decoded UTF-16 gains the UTF-8 mark in front, while unmarked bytes such as a single E9 pass
// through unchanged. The pair D83D DE00 is U+1F600, four bytes in UTF-8; a lone surrogate or a
// leftover odd byte each becomes U+FFFD, EF BF BD.
TEST(TextDecoding, Utf16ByItsMarkBecomesUtf8AndOtherBytesStayAsTheyAre) {
    const std::string utf8Mark = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        // The UTF-16 cases give an explicit length because their zero bytes would otherwise end
        // the literal. Some literals are split before "A", which a preceding hex escape would
        // swallow as another digit.
        std::string bytes;
        ByteOrderMark mark;
        std::string text;
    } cases[] = {
        {"little endian, a character beyond ASCII",
         std::string("\xFF\xFE"
                     "A\0\xE9\0",
                     6),
         ByteOrderMark::Utf16Le, utf8Mark + "A\xC3\xA9"},
        {"big endian, a CJK character", std::string("\xFE\xFF\0A\x4E\x2D", 6), ByteOrderMark::Utf16Be,
         utf8Mark + "A\xE4\xB8\xAD"},
        {"a surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), ByteOrderMark::Utf16Le,
         utf8Mark + "\xF0\x9F\x98\x80"},
        {"a lone surrogate, then an odd last byte",
         std::string("\xFF\xFE\x3D\xD8"
                     "A\0B",
                     7),
         ByteOrderMark::Utf16Le,
         utf8Mark + "\xEF\xBF\xBD"
                    "A\xEF\xBF\xBD"},
        {"a NUL is kept", std::string("\xFF\xFE\0\0", 4), ByteOrderMark::Utf16Le, utf8Mark + std::string(1, '\0')},
        {"UTF-8 with its mark", utf8Mark + "caf\xC3\xA9", ByteOrderMark::Utf8, utf8Mark + "caf\xC3\xA9"},
        {"no mark", "caf\xE9", ByteOrderMark::None, "caf\xE9"},
        {"empty", "", ByteOrderMark::None, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ByteOrderMarkOf(c.bytes), c.mark) << c.name;
        EXPECT_EQ(DecodedText(c.bytes), c.text) << c.name;
    }
}
