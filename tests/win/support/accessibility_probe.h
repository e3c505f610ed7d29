#pragma once
// Reads a window's accessible object the way a screen reader does, through
// oleacc's AccessibleObjectFromWindow (loaded at run time, as the program
// loads it).
#include <windows.h>

#include <string>

struct AccessibleAnswer {
    bool answered = false;  // false: no object (why says what failed)
    std::string why;
    std::wstring name;
    std::wstring description;
    long role = 0;
    long state = 0;
};

AccessibleAnswer ProbeClient(HWND window);
// The text with its "&" marks taken out ("Fi&nd what:" -> "Find what:").
std::wstring WithoutMnemonic(const std::wstring& text);
