/*
 * Swaps the g_ShellExecuteA pointer for Record, which opens nothing, stores the arguments of each
 * call and returns a chosen result. Calls, result and saved pointer are shared by the whole file,
 * so recorders must not overlap in time.
 */
#include "win/dialogs/shell_recorder.h"

#include "win_base/shell_open.h"

namespace {
std::vector<RecordedShellCall> g_calls;
ShellExecuteFunction g_saved;
// ShellExecute reports success with values above 32, so 33 is the smallest success.
INT_PTR g_result = 33;

HINSTANCE WINAPI Record(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT show) {
    g_calls.push_back(
        {owner, verb == nullptr, file ? file : "", parameters == nullptr, directory == nullptr, show});
    return reinterpret_cast<HINSTANCE>(g_result);
}
}  // namespace

ShellRecorder::ShellRecorder(INT_PTR result) {
    g_calls.clear();
    g_result = result;
    g_saved = g_ShellExecuteA;
    g_ShellExecuteA = Record;
}

ShellRecorder::~ShellRecorder() { g_ShellExecuteA = g_saved; }

const std::vector<RecordedShellCall>& ShellRecorder::Calls() const { return g_calls; }
