/*
 * Converts between the program's UTF-8 text and Windows' UTF-16, and builds the long and short
 * forms of paths. ShortPathForm goes through WidePath, so long paths work there too.
 */
#include "win_base/wide_path.h"

#include "interchange/wide_paths.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

std::wstring WideText(const std::string& utf8) {
    std::u16string wide = Utf8ToUtf16(utf8);
    return std::wstring(wide.begin(), wide.end());
}

std::string Utf8Text(const wchar_t* text, size_t length) {
    return Utf16ToUtf8(std::u16string(text, text + length));
}

std::string Utf8Text(const std::wstring& text) { return Utf8Text(text.c_str(), text.size()); }

// Short paths and those already prefixed come back unchanged, as does a path Windows cannot
// expand.
std::wstring WidePath(const std::string& utf8Path) {
    std::wstring wide = WideText(utf8Path);
    if (wide.size() < LongPathFrom || wide.compare(0, 4, L"\\\\?\\") == 0) return wide;
    // "\\?\" turns off every change Windows makes to a path ("/", ".", ".."),
    // so the path is made full and plain first.
    DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return wide;
    std::wstring full(needed, L'\0');
    DWORD length = GetFullPathNameW(wide.c_str(), needed, &full[0], nullptr);
    // needed counts the closing zero but a successful length does not, so a length that reaches
    // needed means the buffer was too small.
    if (length == 0 || length >= needed) return wide;
    full.resize(length);
    std::u16string form = LongPathForm(std::u16string(full.begin(), full.end()));
    return std::wstring(form.begin(), form.end());
}

// Empty when Windows gives no short form, for example because the file does not exist.
std::string ShortPathForm(const std::string& utf8Path) {
    std::wstring wide = WidePath(utf8Path);
    DWORD needed = GetShortPathNameW(wide.c_str(), nullptr, 0);
    if (needed == 0) return {};
    std::wstring shortForm(needed, L'\0');
    DWORD length = GetShortPathNameW(wide.c_str(), &shortForm[0], needed);
    if (length == 0 || length >= needed) return {};
    shortForm.resize(length);
    // The longer prefix is tested first, since both begin alike: "\\?\UNC\server\share" becomes
    // "\\server\share", and "\\?\C:\DATA" becomes "C:\DATA".
    if (shortForm.compare(0, 8, L"\\\\?\\UNC\\") == 0) shortForm.replace(0, 8, L"\\\\");
    else if (shortForm.compare(0, 4, L"\\\\?\\") == 0) shortForm.erase(0, 4);
    return Utf8Text(shortForm);
}
