/*
 * Recognises byte-order marks and turns UTF-16 into UTF-8. DecodedText gives back bytes without a
 * UTF-16 mark untouched; otherwise it walks the two-byte units after the mark, joins surrogate
 * pairs and hands each code point to AppendUtf8.
 */
#include "interchange/text_decoding.h"

#include "interchange/utf8_append.h"

namespace {
constexpr unsigned long Replacement = 0xFFFD;
}  // namespace

ByteOrderMark ByteOrderMarkOf(const std::string& bytes) {
    // compare clamps to the text's length, so input shorter than a mark is merely unequal.
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) return ByteOrderMark::Utf8;
    if (bytes.compare(0, 2, "\xFF\xFE") == 0) return ByteOrderMark::Utf16Le;
    if (bytes.compare(0, 2, "\xFE\xFF") == 0) return ByteOrderMark::Utf16Be;
    return ByteOrderMark::None;
}

bool HasUtf8Mark(const std::string& text) { return ByteOrderMarkOf(text) == ByteOrderMark::Utf8; }

std::string DecodedText(const std::string& bytes) {
    const ByteOrderMark mark = ByteOrderMarkOf(bytes);
    if (mark != ByteOrderMark::Utf16Le && mark != ByteOrderMark::Utf16Be) return bytes;
    const bool little = mark == ByteOrderMark::Utf16Le;
    auto unit = [&](size_t at) {
        const unsigned char a = static_cast<unsigned char>(bytes[at]),
                            b = static_cast<unsigned char>(bytes[at + 1]);
        return little ? static_cast<unsigned long>(a | (b << 8)) : static_cast<unsigned long>((a << 8) | b);
    };
    std::string out = "\xEF\xBB\xBF";
    out.reserve(bytes.size() / 2 * 3 + 3);
    size_t i = 2;
    for (; i + 1 < bytes.size(); i += 2) {
        unsigned long code = unit(i);
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const unsigned long low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            } else {
                // Only the high half is replaced; i stays put, so the unit after it is decoded on
                // its own.
                code = Replacement;
            }
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = Replacement;
        }
        AppendUtf8(code, out);
    }
    if (i < bytes.size()) AppendUtf8(Replacement, out);
    return out;
}
