#pragma once
// Functions of system DLLs that are not KnownDLLs (bcrypt, winmm), looked up
// at run time from System32 by full path: imported statically, they would be
// resolved before WinMain, and a DLL of that name beside the program (on a
// stick anyone can write to) would be loaded in their place.
#include <windows.h>

#include <string>

#include "win_base/wide_path.h"

// The function, or null when the DLL or the function is not there.
template <typename Function>
Function SystemLibraryFunction(const char* dllName, const char* functionName) {
    wchar_t folder[MAX_PATH] = {};
    UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    std::wstring path = std::wstring(folder, length) + L"\\" + WideText(dllName);
    // Already loaded: the same module again, never a second search.
    HMODULE library = GetModuleHandleW(path.c_str());
    if (!library) library = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!library) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, functionName)));
}
