/*
 * Converts text both ways between Windows-1252 and UTF-8, with one table for the bytes 0x80 to
 * 0x9F, whose characters do not have their byte's value. Cp1252ToUtf8 indexes the table by byte,
 * Utf8ToCp1252 searches it by character. Neither reports a failure: a byte without a character
 * becomes U+FFFD, and malformed UTF-8 or a character Windows-1252 lacks becomes a question mark.
 */
#include "interchange/code_page.h"

#include "interchange/utf8_append.h"

namespace {
// 0x80-0x9F of Windows-1252; 0 where the code page has no character.
const unsigned short High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

std::string Cp1252ToUtf8(const std::string& text) {
    std::string out;
    for (char c : text) {
        unsigned char b = static_cast<unsigned char>(c);
        unsigned long code = b;
        if (b >= 0x80 && b < 0xA0) code = High[b - 0x80] ? High[b - 0x80] : 0xFFFD;
        AppendUtf8(code, out);
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    size_t i = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned long code;
        int length;
        if (c < 0x80) {
            code = c, length = 1;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F, length = 2;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F, length = 3;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07, length = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        // Settled before the continuation bytes are read, so a sequence cut off by the end of the
        // text is not read past it.
        bool valid = i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        // Only the lead byte is given up; the bytes after it are tried again as starts of their
        // own.
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        i += length;
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
            continue;
        }
        char mapped = '?';
        // The euro sign, E2 82 AC, has become 0x20AC here; it is found at k = 0 and written as
        // 0x80.
        for (int k = 0; k < 32; ++k)
            if (High[k] && High[k] == code) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}
