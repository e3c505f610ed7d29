/*
 * Picks a reader for a file's text and brings text to Windows-1252 bytes. The tests run from OFX
 * to QIF, and what neither claims is CSV.
 */
#include "interchange/import_file.h"

#include "interchange/code_page.h"
#include "interchange/import_values.h"
#include "interchange/ofx_reader.h"
#include "interchange/qif_reader.h"
#include "interchange/text_decoding.h"

namespace {
bool IsUtf8BeyondAscii(const std::string& text) {
    bool beyond = false;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // 0xC0 and 0xC1 are refused as lead bytes, and a sequence running past the end fails
        // before the loop below could read it.
        if (length == 0 || (length == 2 && c < 0xC2) || i + length > text.size()) return false;
        for (int k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        beyond = beyond || length > 1;
        i += length;
    }
    return beyond;
}
}  // namespace

ImportFormat DetectImportFormat(const std::string& text) {
    if (LooksLikeOfx(text)) return ImportFormatOfx;
    if (LooksLikeQif(text)) return ImportFormatQif;
    return ImportFormatCsv;
}

std::string TextInCodePage(const std::string& text) {
    const std::string decoded = DecodedText(text);
    // Plain ASCII has the same bytes in both encodings, so it is returned unconverted.
    if (HasUtf8Mark(decoded) || IsUtf8BeyondAscii(decoded)) return Utf8ToCp1252(decoded);
    return decoded;
}
