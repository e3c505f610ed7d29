// The program runs from removable drives: a DLL placed beside it, or in the
// current folder, must not be loaded in place of the system's own.
#include "shell/dll_search.h"

#include <windows.h>

#include "storage/log.h"

namespace {
using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
constexpr DWORD SearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
}  // namespace

void RestrictDllSearch() {
    // Looked up at run time: older headers and systems may not have it.
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    auto setDefault = kernel ? reinterpret_cast<SetDefaultDllDirectoriesFunction>(
                                   reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")))
                             : nullptr;
    if (!setDefault) {
        // At least keep the current folder out of the search.
        LogMessage("Warning: RestrictDllSearch: SetDefaultDllDirectories is not available");
        SetDllDirectoryA("");
        return;
    }
    if (!setDefault(SearchSystem32))
        LogMessage("Warning: RestrictDllSearch: SetDefaultDllDirectories failed, error %lu", GetLastError());
}
