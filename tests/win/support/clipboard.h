#pragma once
// Test set-up: text on the clipboard for a paste.
#include <windows.h>

#include <string>

// Puts text (CF_TEXT) on the clipboard, opened for owner; false when the
// clipboard cannot be had.
bool PutOnClipboard(HWND owner, const std::string& text);
