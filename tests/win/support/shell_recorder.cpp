/*
 * Swaps the program's ShellExecuteW pointer for a function that notes the call and opens nothing,
 * until the recorder is destroyed. Its state is shared by all recorders, so they must not overlap:
 * a second would save Record as the original.
 */
#include "win/support/shell_recorder.h"

#include "win_base/shell_open.h"
#include "win_base/wide_path.h"

namespace {
std::vector<RecordedShellCall> g_calls;
ShellExecuteFunction g_saved;
INT_PTR g_result = 33;

HINSTANCE WINAPI Record(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters, LPCWSTR directory, INT show) {
    g_calls.push_back({owner, verb == nullptr, file ? Utf8Text(file, wcslen(file)) : "", parameters == nullptr,
                       directory == nullptr, show});
    // ShellExecuteW reports success as a number above 32, not a real handle.
    return reinterpret_cast<HINSTANCE>(g_result);
}
}  // namespace

ShellRecorder::ShellRecorder(INT_PTR result) {
    g_calls.clear();
    g_result = result;
    g_saved = g_ShellExecuteW;
    g_ShellExecuteW = Record;
}

ShellRecorder::~ShellRecorder() { g_ShellExecuteW = g_saved; }

const std::vector<RecordedShellCall>& ShellRecorder::Calls() const { return g_calls; }
