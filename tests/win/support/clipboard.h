#pragma once
// Test set-up: text on the clipboard for a paste.
#include <windows.h>

#include <string>

// Puts text (CF_TEXT) on the clipboard, opened for owner; false when the
// clipboard cannot be had.
bool PutOnClipboard(HWND owner, const std::string& text);
// The same as UTF-16 (CF_UNICODETEXT), for letters outside the code page.
bool PutWideOnClipboard(HWND owner, const std::wstring& text);
