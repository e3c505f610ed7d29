/*
 * Turns the messages of a subclassed window into virtual calls on its object. Attach registers the
 * object, SubclassWndProc finds it again by handle, and WindowProc runs the matching handler
 * before passing the message to the previous procedure. WM_NOTIFY is the exception, since OnNotify
 * decides on the passing and the result.
 */
#include "window_kit/framework/window_base_class.h"

#include <windowsx.h>

#include "window_kit/framework/instance_subclasser.h"
#include "storage/log.h"

namespace {
// Window handles have only 32 significant bits, so the cut to int loses nothing for the log.
int HandleNumber(HWND window) { return static_cast<int>(reinterpret_cast<INT_PTR>(window)); }
}  // namespace

// By now the derived part is gone, so the messages sent by DestroyWindow reach the base versions
// of the handlers. A derived class that needs its own OnDestroy to run must destroy the window in
// its own destructor.
WindowBaseClass::~WindowBaseClass() {
    // The handle is kept after the window closes, hence the IsWindow check.
    if (m_hWnd && IsWindow(m_hWnd)) DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
}

void WindowBaseClass::Attach(HWND window) {
    if (!IsWindow(window)) return;
    // Stored before subclassing, because WindowProc passes messages on with m_hWnd as soon as the
    // new procedure is in place.
    m_hWnd = window;
    g_InstanceSubclasser.Subclass(window, SubclassWndProc, this);
}

LRESULT WindowBaseClass::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY: OnDestroy(); break;
    case WM_SETFOCUS: OnSetFocus(); break;
    case WM_KILLFOCUS: OnKillFocus(); break;
    case WM_PAINT: OnPaint(wParam); break;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); break;
    case WM_SETTINGCHANGE: onSettingChange(reinterpret_cast<const char*>(lParam)); break;
    case WM_NOTIFY:
        // Answered here; the base OnNotify does the passing on itself.
        return OnNotify(static_cast<int>(wParam), reinterpret_cast<NMHDR*>(lParam));
    case WM_COMMAND: OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam)); break;
    // The handler's return replaces wParam, so an override can change the key or suppress it by
    // returning 0. Only the low byte is kept: 0x141 arrives as 0x41.
    case WM_KEYDOWN: wParam = OnKeyDown(wParam & 0xFF, lParam); break;
    case WM_CHAR: wParam = OnChar(wParam & 0xFF, lParam); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // These macros keep the sign, which matters for negative coordinates such as those on a
        // monitor left of the main one or during mouse capture.
        OnLButtonDown(message == WM_LBUTTONDBLCLK, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                      static_cast<UINT>(wParam));
        break;
    default: break;
    }
    // For WM_DESTROY this call also drops the object from the maps, so OnDestroy has to run before
    // it.
    return g_InstanceSubclasser.CallOldProc(m_hWnd, message, wParam, lParam);
}

void WindowBaseClass::Focus() { SetFocus(m_hWnd); }

void WindowBaseClass::onSettingChange(const char* section) {
    LogMessage("WindowBaseClass::onSettingChange: pszSection %s", section ? section : "");
}

void WindowBaseClass::OnPaint(WPARAM) {}

void WindowBaseClass::OnDestroy() {}

void WindowBaseClass::OnCommand(int, HWND, UINT) {}

// An override that does not call this version keeps the notification from the previous procedure,
// and its own return value is the answer to the sender.
LRESULT WindowBaseClass::OnNotify(int idCtrl, NMHDR* header) {
    LogMessage("WindowBaseClass::OnNotify: idCtrl %i", idCtrl);
    return g_InstanceSubclasser.CallOldProc(m_hWnd, WM_NOTIFY, static_cast<WPARAM>(idCtrl),
                                            reinterpret_cast<LPARAM>(header));
}

void WindowBaseClass::OnLButtonDown(BOOL doubleClick, int x, int y, UINT keyFlags) {
    LogMessage("WindowBaseClass::OnLButtonDown: fDoubleClick %i x %i y %i keyFlags %i", doubleClick, x, y,
               static_cast<int>(keyFlags));
}

void WindowBaseClass::OnSysColorChange() { LogMessage("WindowBaseClass::OnSysColorChange: "); }

void WindowBaseClass::OnTimer(UINT id) { LogMessage("WindowBaseClass::OnTimer: id %i", static_cast<int>(id)); }

void WindowBaseClass::OnSetFocus() { LogMessage("WM_SETFOCUS %i", HandleNumber(m_hWnd)); }

void WindowBaseClass::OnKillFocus() { LogMessage("WM_KILLFOCUS %i", HandleNumber(m_hWnd)); }

WPARAM WindowBaseClass::OnChar(UINT character, LPARAM) { return character; }

WPARAM WindowBaseClass::OnKeyDown(UINT key, LPARAM) { return key; }

LRESULT CALLBACK SubclassWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowBaseClass* object = g_InstanceSubclasser.ObjectFor(window);
    // Only attached windows carry this procedure; should the object be gone,
    // the replaced procedure still gets the message.
    if (!object) return g_InstanceSubclasser.CallOldProc(window, message, wParam, lParam);
    return object->WindowProc(message, wParam, lParam);
}
