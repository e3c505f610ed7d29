// Tillory.exe with its clock moved: today's date is TILLORY_TODAY
// (yyyymmdd) when that is set, read at every look, so a scenario can open
// an account "two months later" or step over midnight.  Only the end-to-end
// scenarios build and run this program.
#include <windows.h>

#include <cstdlib>

#include "core/dates.h"
#include "shell/dll_search.h"
#include "shell/app_start.h"

namespace {
CalendarDay MovedToday() {
    char text[16] = {};
    DWORD length = GetEnvironmentVariableA("TILLORY_TODAY", text, sizeof text);
    if (length == 8) {
        long key = std::strtol(text, nullptr, 10);
        return {static_cast<int>(key / 10000), static_cast<int>(key / 100 % 100), static_cast<int>(key % 100)};
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay};
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    RestrictDllSearch();
    SetTodaySource(&MovedToday);
    return RunTillory(instance, showCommand);
}
