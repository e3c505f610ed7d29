/*
 * Converts text between UTF-8 and UTF-16 and puts long full paths into the form Windows accepts.
 * Utf8ToUtf16 steps through its input with DecodeAt, while Utf16ToUtf8 pairs surrogates itself and
 * leaves the encoding to AppendUtf8. LongPathForm works on UTF-16, so a UTF-8 path has to be
 * converted first.
 */
#include "interchange/wide_paths.h"

#include "interchange/utf8_append.h"

namespace {
bool IsHigh(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The code point starting at text[i] and its length in bytes; 0 for a byte
// that starts no well-formed sequence (overlong forms and values past
// U+10FFFF included).
char32_t DecodeAt(const std::string& text, size_t i, size_t& length) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t code;
    char32_t least;
    if (c < 0x80) {
        length = 1;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        code = c & 0x1F, length = 2, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        code = c & 0x0F, length = 3, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        code = c & 0x07, length = 4, least = 0x10000;
    } else {
        length = 0;
        return 0;
    }
    // A sequence cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) {
        length = 0;
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            length = 0;
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The bytes C0 AF decode to 0x2F, below the 0x80 a two-byte form must reach, so they are
    // refused as overlong.
    if (code < least || code > 0x10FFFF) length = 0;
    return code;
}
}  // namespace

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // Failure shows only in length: a NUL byte also decodes to 0, but with length 1.
        size_t length;
        char32_t code = DecodeAt(text, i, length);
        if (length == 0) {
            out += u'\xFFFD';
            // Skipping a single byte keeps what follows: E2 41 becomes U+FFFD and then "A".
            ++i;
            continue;
        }
        i += length;
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);  // a lone surrogate's form gives it back as it was
        } else {
            // 0x1F600 leaves 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D
            // DE00.
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        }
    }
    return out;
}

std::string Utf16ToUtf8(const std::u16string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
            AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00), out);
            ++i;
        } else {
            AppendUtf8(unit, out);
        }
    }
    return out;
}

std::u16string LongPathForm(const std::u16string& fullPath) {
    if (fullPath.size() < LongPathFrom) return fullPath;
    bool drive = fullPath.size() >= 3 && fullPath[1] == u':' && fullPath[2] == u'\\' &&
                 ((fullPath[0] >= u'A' && fullPath[0] <= u'Z') || (fullPath[0] >= u'a' && fullPath[0] <= u'z'));
    if (drive) return u"\\\\?\\" + fullPath;
    if (fullPath.compare(0, 2, u"\\\\") != 0) return fullPath;
    // "\\?\..." and "\\.\..." are in their final form already.
    if (fullPath.size() > 3 && (fullPath[2] == u'?' || fullPath[2] == u'.') && fullPath[3] == u'\\')
        return fullPath;
    // The two leading backslashes give way to the prefix: \\server\share becomes
    // \\?\UNC\server\share.
    return u"\\\\?\\UNC\\" + fullPath.substr(2);
}
