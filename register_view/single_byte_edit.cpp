#include "register_view/single_byte_edit.h"

#include <string>

#include "register_view/grid_beep.h"

namespace {
constexpr UINT StoredCodePage = 1252;
const wchar_t NextProcProperty[] = L"Tillory.SingleByteEdit.Next";

WNDPROC NextProc(HWND edit) { return reinterpret_cast<WNDPROC>(GetPropW(edit, NextProcProperty)); }

// The one byte of unit in the code page, or -1 when it has none of its own.
int ByteIn(UINT codePage, wchar_t unit) {
    char byte = 0;
    BOOL usedDefault = FALSE;
    if (WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, &unit, 1, &byte, 1, nullptr, &usedDefault) != 1 ||
        usedDefault)
        return -1;
    // A best fit the flag did not stop comes back as another letter.
    wchar_t back = 0;
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, &byte, 1, &back, 1) != 1 || back != unit) return -1;
    return static_cast<unsigned char>(byte);
}

std::wstring ClipboardText(HWND owner) {
    std::wstring text;
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = locked;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// A paste that holds a letter the text cannot keep goes in up to that letter
// and is refused from there with the beep, as one past the field's length is
// cut at the length.  False when the paste may go on as it is.
bool PastedUpToARefusedLetter(HWND edit, WNDPROC next) {
    std::wstring text = ClipboardText(edit);
    // A single-line edit takes the first line only.
    if (!(GetWindowLongPtrW(edit, GWL_STYLE) & ES_MULTILINE)) text = text.substr(0, text.find_first_of(L"\r\n"));
    size_t kept = 0;
    while (kept < text.size() && StoresAsSingleByte(text[kept])) ++kept;
    if (kept == text.size()) return false;
    GridBeep();
    text.resize(kept);
    // Nothing to put in: the selection stays as it was.
    if (!text.empty()) CallWindowProcW(next, edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
    return true;
}

LRESULT CALLBACK RefusingEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC next = NextProc(edit);
    if (!next) return DefWindowProcW(edit, message, wParam, lParam);
    switch (message) {
    case WM_CHAR:
    case WM_IME_CHAR:
        // Control characters are keys (Backspace, Ctrl+V...), not text.
        if (wParam >= 0x20 && !StoresAsSingleByte(static_cast<wchar_t>(wParam))) {
            // The two halves of a pair are one letter: one beep.
            if (!IS_LOW_SURROGATE(wParam)) GridBeep();
            return 0;
        }
        break;
    case WM_PASTE:
        if (PastedUpToARefusedLetter(edit, next)) return 0;
        break;
    case WM_NCDESTROY:
        SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
        RemovePropW(edit, NextProcProperty);
        break;
    default: break;
    }
    return CallWindowProcW(next, edit, message, wParam, lParam);
}
}  // namespace

bool StoresAsSingleByte(wchar_t unit) {
    if (unit < 0x80) return true;
    // The file is read as code page 1252 and an ANSI edit converts with the
    // system's code page: the letter must be the same byte in both.
    int stored = ByteIn(StoredCodePage, unit);
    return stored >= 0 && stored == ByteIn(CP_ACP, unit);
}

WNDPROC ProcedureBehindRefusal(HWND edit) { return NextProc(edit); }

void RefuseLettersOutsideCodePage(HWND edit) {
    if (!edit || NextProc(edit)) return;
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(edit, GWLP_WNDPROC));
    if (!previous || !SetPropW(edit, NextProcProperty, reinterpret_cast<HANDLE>(previous))) return;
    SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RefusingEditProc));
}
