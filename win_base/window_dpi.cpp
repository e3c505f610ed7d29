/*
 * Finds the DPI a window is drawn at or was last laid out for, with calls looked up at run time
 * where Windows has them and screen-wide values where it does not. LayoutDpi reads the property
 * SetLayoutDpi leaves on the window and turns to WindowDpi while there is none.
 */
#include "win_base/window_dpi.h"

#include "win_base/dpi_scale.h"

namespace {
const char LayoutDpiProperty[] = "TilloryLayoutDpi";

using GetDpiForWindowProc = UINT(WINAPI*)(HWND);
using GetMetricForDpiProc = int(WINAPI*)(int, UINT);

FARPROC UserCall(const char* name) {
    HMODULE user = GetModuleHandleA("user32.dll");
    return user ? GetProcAddress(user, name) : nullptr;
}

// Looked up by name: systems before Windows 10 have no GetDpiForWindow.
GetDpiForWindowProc DpiForWindowCall() {
    return reinterpret_cast<GetDpiForWindowProc>(reinterpret_cast<void*>(UserCall("GetDpiForWindow")));
}
}  // namespace

int SystemDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : BaseDpi;
    if (screen) ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : BaseDpi;
}

// A null window, a system without the call and an answer of 0 all end at SystemDpi.
int WindowDpi(HWND window) {
    if (window) {
        if (GetDpiForWindowProc call = DpiForWindowCall()) {
            if (UINT dpi = call(window)) return static_cast<int>(dpi);
        }
    }
    return SystemDpi();
}

int MetricForDpi(int index, int dpi) {
    auto call = reinterpret_cast<GetMetricForDpiProc>(reinterpret_cast<void*>(UserCall("GetSystemMetricsForDpi")));
    if (call) return call(index, static_cast<UINT>(dpi));
    // This fallback cannot take the DPI into account.
    return GetSystemMetrics(index);
}

int LayoutDpi(HWND window) {
    if (HANDLE kept = GetPropA(window, LayoutDpiProperty))
        return static_cast<int>(reinterpret_cast<INT_PTR>(kept));
    return WindowDpi(window);
}

void SetLayoutDpi(HWND window, int dpi) {
    // 0 cannot be kept as a value: LayoutDpi could not tell it from a missing property.
    if (dpi == 0) {
        RemovePropA(window, LayoutDpiProperty);
        return;
    }
    SetPropA(window, LayoutDpiProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(dpi)));
}
