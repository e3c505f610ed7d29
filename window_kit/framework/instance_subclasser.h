#pragma once
// Replaces window procedures and remembers, per window handle, the object
// attached to it and the procedure that was replaced.
#include <windows.h>

#include <map>

class WindowBaseClass;

class InstanceSubclasser {
public:
    InstanceSubclasser() = default;
    virtual ~InstanceSubclasser();
    InstanceSubclasser(const InstanceSubclasser&) = delete;
    InstanceSubclasser& operator=(const InstanceSubclasser&) = delete;

    // Records the object and installs newProc; false (nothing recorded) when
    // the window procedure could not be replaced.
    bool Subclass(HWND window, WNDPROC newProc, WindowBaseClass* object);
    // Calls the replaced procedure; WM_DESTROY and WM_NCDESTROY unsubclass
    // first.  0 and a log line when none is recorded.
    LRESULT CallOldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Puts the replaced procedure back and forgets the window; false (both
    // entries kept) when the procedure could not be put back.
    bool Unsubclass(HWND window);

    WindowBaseClass* ObjectFor(HWND window) const;
    WNDPROC SavedProcFor(HWND window) const;
    // True while either map holds an entry for the handle.
    bool Knows(HWND window) const;

private:
    std::map<HWND, WindowBaseClass*> m_objects;
    std::map<HWND, WNDPROC> m_wndProcSaved;
};

// The one program-wide subclasser.
extern InstanceSubclasser g_InstanceSubclasser;
