// Tillory.exe's entry point.
#include <windows.h>

#include "win_base/today.h"
#include "shell/dll_search.h"
#include "shell/app_start.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    // The program runs from removable drives: system DLLs only from System32.
    RestrictDllSearch();
    InstallLocalToday();
    return RunTillory(instance, showCommand);
}
