/*
 * Copies text with its closing zero into a movable memory block and hands that to the clipboard.
 */
#include "win/support/clipboard.h"

#include <cstring>

namespace {
bool PutBytes(HWND owner, UINT format, const void* bytes, size_t size) {
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    bool put = false;
    if (memory) {
        memcpy(GlobalLock(memory), bytes, size);
        GlobalUnlock(memory);
        put = SetClipboardData(format, memory) != nullptr;
        // After a successful call the system owns the block, so it is freed here only on failure.
        if (!put) GlobalFree(memory);
    }
    CloseClipboard();
    return put;
}
}  // namespace

bool PutOnClipboard(HWND owner, const std::string& text) {
    return PutBytes(owner, CF_TEXT, text.c_str(), text.size() + 1);
}

bool PutWideOnClipboard(HWND owner, const std::wstring& text) {
    // The size is in bytes: two units and the zero take 6.
    return PutBytes(owner, CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}
