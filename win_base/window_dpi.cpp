#include "win_base/window_dpi.h"

#include "win_base/dpi_scale.h"

namespace {
using GetDpiForWindowProc = UINT(WINAPI*)(HWND);

// Looked up by name: systems before Windows 10 have no GetDpiForWindow.
GetDpiForWindowProc DpiForWindowCall() {
    HMODULE user = GetModuleHandleA("user32.dll");
    if (!user) return nullptr;
    return reinterpret_cast<GetDpiForWindowProc>(reinterpret_cast<void*>(GetProcAddress(user, "GetDpiForWindow")));
}
}  // namespace

int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : BaseDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : BaseDpi;
}

int WindowDpi(HWND window) {
    if (window) {
        if (GetDpiForWindowProc call = DpiForWindowCall()) {
            if (UINT dpi = call(window)) return static_cast<int>(dpi);
        }
    }
    return SystemDpi();
}
