#pragma once
// A control's accessible object as the system makes it, with the name and
// the read-only state the program knows better: for controls whose label is
// painted, not a window, and for edits the user cannot change.
#include <windows.h>

#include <string>

struct AccessibleFacts {
    std::wstring name;
    bool readOnly = false;
    std::wstring description;  // empty: the system's
};

// The answer to WM_GETOBJECT: for OBJID_CLIENT the system's object with these
// facts; otherwise, or when oleacc cannot be loaded, what the window's own
// procedure gives (call it yourself when answered is false).
LRESULT AnswerAccessibleObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleFacts& facts,
                               bool& answered);
