/*
 * Swaps window procedures and keeps two maps by window handle, one for the attached object and one
 * for the replaced procedure. Subclass fills both, the lookups serve the message path, and
 * Unsubclass restores the procedure and empties both entries. CallOldProc ends the arrangement
 * itself when the window is being destroyed.
 */
#include "window_kit/framework/instance_subclasser.h"

#include "storage/log.h"

InstanceSubclasser g_InstanceSubclasser;

// Windows are long gone at program exit: only the maps are emptied.
InstanceSubclasser::~InstanceSubclasser() {
    m_objects.clear();
    m_wndProcSaved.clear();
}

bool InstanceSubclasser::Subclass(HWND window, WNDPROC newProc, WindowBaseClass* object) {
    // A return of 0 can mean either failure or a previous value of 0; only a cleared error code
    // tells them apart.
    SetLastError(0);
    LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(newProc));
    if (previous == 0 && GetLastError() != 0) {
        LogMessage("InstanceSubclasser::Subclass: SetWindowLongPtr failed hWnd %i, error %lu",
                   static_cast<int>(reinterpret_cast<INT_PTR>(window)), GetLastError());
        return false;
    }
    m_objects[window] = object;
    m_wndProcSaved[window] = reinterpret_cast<WNDPROC>(previous);
    return true;
}

LRESULT InstanceSubclasser::CallOldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Fetched before Unsubclass erases the entry, because the destroy message still has to be
    // delivered to this procedure.
    WNDPROC saved = SavedProcFor(window);
    if (!saved) {
        LogMessage("InstanceSubclasser::CallOldProc: No m_wndProcSaved hWnd %i",
                   static_cast<int>(reinterpret_cast<INT_PTR>(window)));
        return 0;
    }
    // After WM_DESTROY the window is back on its own procedure, so WM_NCDESTROY normally no longer
    // comes through here.
    if (message == WM_DESTROY || message == WM_NCDESTROY) Unsubclass(window);
    // The saved value may be a special handle rather than a plain address, so it must go through
    // CallWindowProc and not be called directly.
    return CallWindowProcA(saved, window, message, wParam, lParam);
}

bool InstanceSubclasser::Unsubclass(HWND window) {
    WNDPROC saved = SavedProcFor(window);
    SetLastError(0);
    LONG_PTR previous = SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(saved));
    if (previous == 0 && GetLastError() != 0) {
        LogMessage("InstanceSubclasser::Unsubclass: SetWindowLongPtr failed hWnd %i, error %lu",
                   static_cast<int>(reinterpret_cast<INT_PTR>(window)), GetLastError());
        return false;
    }
    // The entries go only once the procedure is restored; until then messages still arrive and
    // need both.
    m_objects.erase(window);
    m_wndProcSaved.erase(window);
    return true;
}

WindowBaseClass* InstanceSubclasser::ObjectFor(HWND window) const {
    auto found = m_objects.find(window);
    return found == m_objects.end() ? nullptr : found->second;
}

WNDPROC InstanceSubclasser::SavedProcFor(HWND window) const {
    auto found = m_wndProcSaved.find(window);
    return found == m_wndProcSaved.end() ? nullptr : found->second;
}

bool InstanceSubclasser::Knows(HWND window) const {
    return m_objects.count(window) != 0 || m_wndProcSaved.count(window) != 0;
}
