/*
 * Runs a link control whose font and target live in one heap record, its address kept in the
 * window's extra bytes. WM_CREATE makes the record, WM_SETFONT and HotLinkSetTarget fill it, Paint
 * and Open read it, and WM_DESTROY frees it. The class must be registered before a link is
 * created, and a target can be sent only once the window exists. One background flag serves all
 * links.
 */
#include "window_kit/controls/hot_link_text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "win_base/shell_open.h"
#include "win_base/surface_colours.h"
#include "win_base/wide_path.h"
#include "win_base/window_text.h"

namespace {

// The font is borrowed from the sender of WM_SETFONT; the target is the control's own malloc copy.
struct HotLinkRecord {
    HFONT font;
    char* target;
};

// Chosen at registration; Tillory registers with 0 (white background).
int g_backgroundFlag = 0;

// Null until WM_CREATE has stored a record and again after WM_DESTROY, so users of it must test.
HotLinkRecord* RecordOf(HWND window) { return reinterpret_cast<HotLinkRecord*>(GetWindowLongPtrA(window, 0)); }

void Paint(HWND window, HotLinkRecord* record) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    std::string text = WindowTextOf(window);

    HGDIOBJ baseFont = record && record->font ? static_cast<HGDIOBJ>(record->font) : GetStockObject(SYSTEM_FONT);
    LOGFONTA logFont = {};
    GetObjectA(baseFont, sizeof logFont, &logFont);
    logFont.lfUnderline = TRUE;
    HFONT underlined = CreateFontIndirectA(&logFont);
    HGDIOBJ previous = SelectObject(dc, underlined);

    const SurfaceColours colours = CurrentSurfaceColours();
    SetBkColor(dc, g_backgroundFlag == 0 ? colours.dialog : GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, colours.link);
    const int shown = static_cast<int>(text.size());
    TextOutA(dc, 0, 0, text.data(), shown);

    // The focus shows as the dotted rectangle around the text.
    if (GetFocus() == window) {
        SIZE size = {};
        GetTextExtentPoint32A(dc, text.data(), shown > 0 ? shown : 0, &size);
        RECT client;
        GetClientRect(window, &client);
        // One pixel wider than the text but held inside the client area: a text 100 wide in a
        // control 80 wide gets a right edge of 80.
        RECT around = {0, 0, (std::min)(size.cx + 1, client.right), (std::min)(size.cy, client.bottom)};
        DrawFocusRect(dc, &around);
    }

    // A font still selected into a DC must not be deleted, so the earlier one goes back first.
    SelectObject(dc, previous);
    DeleteObject(underlined);
    EndPaint(window, &ps);
}

void Open(HWND window, HotLinkRecord* record) {
    // WideText reads the target as UTF-8, and its temporary string lives until the call returns.
    if (record && record->target)
        g_ShellExecuteW(window, nullptr, WideText(record->target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

bool IsOpenKey(WPARAM key) { return key == VK_RETURN || key == VK_SPACE; }

}  // namespace

LRESULT CALLBACK HotLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    HotLinkRecord* record = RecordOf(window);
    switch (message) {
    case WM_CREATE: {
        auto* fresh = static_cast<HotLinkRecord*>(std::calloc(1, sizeof(HotLinkRecord)));
        // -1 makes the window's creation fail, so no link goes on without a record.
        if (!fresh) return -1;
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(fresh));
        return 0;
    }
    case WM_SETFONT:
        if (record) record->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return record ? reinterpret_cast<LRESULT>(record->font) : 0;
    case HotLinkSetTarget:
        if (record) {
            std::free(record->target);
            record->target = nullptr;
            // A null wParam just clears the target. If malloc fails it stays null too, and Open
            // then does nothing.
            if (const char* target = reinterpret_cast<const char*>(wParam)) {
                size_t size = std::strlen(target) + 1;
                record->target = static_cast<char*>(std::malloc(size));
                if (record->target) std::memcpy(record->target, target, size);
            }
        }
        return 0;
    case WM_LBUTTONDOWN: Open(window, record); return 0;
    // Reached by Tab, opened by Enter or Space as by a click.
    case WM_GETDLGCODE: {
        const MSG* pending = reinterpret_cast<const MSG*>(lParam);
        // Claiming only these two keys keeps Enter from pressing the dialog's default button,
        // while Tab and Escape still work for the dialog.
        if (pending && pending->message == WM_KEYDOWN && IsOpenKey(pending->wParam)) return DLGC_WANTMESSAGE;
        return 0;
    }
    case WM_KEYDOWN:
        if (IsOpenKey(wParam)) {
            Open(window, record);
            return 0;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: InvalidateRect(window, nullptr, TRUE); return 0;
    case WM_PAINT: Paint(window, record); return 0;
    case WM_DESTROY:
        if (record) {
            std::free(record->target);
            std::free(record);
            // Later messages such as WM_NCDESTROY must find null here, not a freed record.
            SetWindowLongPtrA(window, 0, 0);
        }
        return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

// The pointer belongs to the control and holds only until the next HotLinkSetTarget or the
// window's end.
const char* HotLinkTarget(HWND link) {
    HotLinkRecord* record = RecordOf(link);
    return record ? record->target : nullptr;
}

void RegisterHotLinkClass(HINSTANCE instance, const char* cursorName, int backgroundFlag) {
    g_backgroundFlag = backgroundFlag;
    WNDCLASSA wc = {};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = HotLinkWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = sizeof(LONG_PTR);  // the record's address
    wc.hInstance = instance;
    wc.hIcon = nullptr;
    wc.hCursor = static_cast<HCURSOR>(LoadImageA(instance, cursorName, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE));
    // Without the module's hand cursor, the system's hand is the closest match.
    if (!wc.hCursor) wc.hCursor = LoadCursorA(nullptr, IDC_HAND);
    wc.hbrBackground = backgroundFlag == 0 ? reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1) : nullptr;
    wc.lpszMenuName = nullptr;
    wc.lpszClassName = "HotLinkText";
    RegisterClassA(&wc);
}
