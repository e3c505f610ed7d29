/*
 * Asks Windows for the text of an error code, turns it into UTF-8 and trims the line ends and
 * spaces behind it.
 */
#include "win_base/windows_error_text.h"

#include "win_base/wide_path.h"

std::string WindowsErrorWords(DWORD error) {
    wchar_t* text = nullptr;
    DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string words = length ? Utf8Text(text, length) : "";
    // FormatMessageW allocated this buffer, so LocalFree must release it.
    if (text) LocalFree(text);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == ' '))
        words.pop_back();
    return words;
}
