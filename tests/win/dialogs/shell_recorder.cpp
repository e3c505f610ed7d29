/*
 * Swaps the global shell-execute pointer for a function that notes its arguments and reports
 * success, and puts the old pointer back on destruction. List and saved pointer are file-wide, so
 * recorders must not overlap.
 */
#include "win/dialogs/shell_recorder.h"

#include "win_base/shell_open.h"

namespace {
std::vector<RecordedShellCall> g_calls;
ShellExecuteFunction g_saved;

HINSTANCE WINAPI Record(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT show) {
    g_calls.push_back(
        {owner, verb == nullptr, file ? file : "", parameters == nullptr, directory == nullptr, show});
    return reinterpret_cast<HINSTANCE>(33);  // above 32: success
}
}  // namespace

ShellRecorder::ShellRecorder() {
    g_calls.clear();
    g_saved = g_ShellExecuteA;
    g_ShellExecuteA = Record;
}

ShellRecorder::~ShellRecorder() { g_ShellExecuteA = g_saved; }

const std::vector<RecordedShellCall>& ShellRecorder::Calls() const { return g_calls; }
