// UTF-8 <-> UTF-16 for the wide Windows calls, and the long form of a path.
#include <gtest/gtest.h>

#include <string>

#include "interchange/wide_paths.h"

TEST(WidePaths, Utf8AndUtf16RoundTrip) {
    const struct {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"", u""},
        {"E:\\Tillory\\CKdata\\CHECK1.CKB", u"E:\\Tillory\\CKdata\\CHECK1.CKB"},
        {"Z:\\\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", u"Z:\\\u65E5\u672C\u8A9E"},  // 日本語
        {"money \xF0\x9F\x92\xB0 box", u"money \xD83D\xDCB0 box"},                // 💰, a surrogate pair
        {"caf\xC3\xA9 \xE2\x82\xAC", u"caf\u00E9 \u20AC"},                        // two- and three-byte forms
        {"\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF", u"\u007F\u0080\u07FF\u0800\uFFFF"},  // each form's edges
        {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},                                                // U+10FFFF
        {"a\xED\xA0\x80z", std::u16string(u"a") + char16_t(0xD800) + u"z"},  // a lone high surrogate
        {"\xED\xBF\xBF", std::u16string(1, char16_t(0xDFFF))},               // a lone low one
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(WidePaths, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const struct {
        const char* utf8;
        std::u16string utf16;
    } cases[] = {
        {"a\xE9z", u"a\uFFFDz"},                            // a Windows-1252 byte
        {"\xC3", u"\uFFFD"},                                // cut at the end
        {"\xE6\x97z", u"\uFFFD\uFFFDz"},                    // cut before a plain byte
        {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // an overlong "/"
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\x80\xBF", u"\uFFFD\uFFFD"},                      // continuation bytes alone
        {"\xFF", u"\uFFFD"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
}

TEST(WidePaths, LongPathsTakeTheLongFormAndOthersStayAsTheyAre) {
    const std::u16string folder(LongPathFrom - 3, u'd');  // "C:\" and this make LongPathFrom units
    const struct {
        std::u16string path;
        std::u16string expected;
    } cases[] = {
        {u"C:\\Tillory\\CKdata\\CHECK1.CKB", u"C:\\Tillory\\CKdata\\CHECK1.CKB"},
        {u"C:\\" + folder.substr(1), u"C:\\" + folder.substr(1)},  // one short of the limit
        {u"C:\\" + folder, u"\\\\?\\C:\\" + folder},
        {u"z:\\" + folder, u"\\\\?\\z:\\" + folder},
        {u"\\\\server\\share\\" + folder, u"\\\\?\\UNC\\server\\share\\" + folder},
        {u"\\\\?\\C:\\" + folder, u"\\\\?\\C:\\" + folder},
        {u"\\\\.\\C:\\" + folder, u"\\\\.\\C:\\" + folder},
        {u"CKdata\\" + folder, u"CKdata\\" + folder},  // not full: left to the caller
        {u"C:" + folder, u"C:" + folder},              // relative to a drive's folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(LongPathForm(c.path), c.expected)
            << Utf16ToUtf8(c.path.substr(0, 20)) << " (" << c.path.size() << ")";
}
