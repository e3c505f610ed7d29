// The Calculator command (F2): the system calculator, started by its full
// path so that no program of the same name elsewhere on the search path (the
// removable drive's folder, the current folder) is started instead.
#include "workflows/calculator.h"

#include "workflows/app_commands.h"
#include "win_base/wide_path.h"

std::string CalculatorPath() {
    wchar_t folder[MAX_PATH] = {};
    UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return Utf8Text(folder, length) + "\\calc.exe";
}

bool LaunchCalculatorFrom(HWND owner, const std::string& applicationPath) {
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    wchar_t commandLine[] = L"calc";  // CreateProcessW may write into it
    BOOL started = FALSE;
    if (!applicationPath.empty()) {
        started = CreateProcessW(WideText(applicationPath).c_str(), commandLine, nullptr, nullptr, FALSE, 0,
                                 nullptr, nullptr, &startup, &process);
    }
    if (!started) MessageBoxA(owner, "Unable to load calc.exe.", "Error", MB_ICONINFORMATION);
    if (process.hProcess) CloseHandle(process.hProcess);
    if (process.hThread) CloseHandle(process.hThread);
    return started != FALSE;
}

void LaunchCalculator(HWND owner) { LaunchCalculatorFrom(owner, CalculatorPath()); }
