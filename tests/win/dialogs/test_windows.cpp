/*
 * Supplies windows for tests to use in place of the program's own. StandInMainWindow prepares the
 * shared environment on first use, then publishes its handle and rectangle in g_hWndMain and
 * SavedWindowRect. CountingWindow files the messages it receives in g_received under its own
 * handle, so that several windows are counted separately.
 */
#include "win/dialogs/test_windows.h"

#include "workflows/app_commands.h"
#include "window_kit/dialogs/dialog_table.h"
#include "shell/main_window.h"

namespace {
std::map<HWND, std::vector<CountedMessage>> g_received;

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_received[window].push_back({message, wParam, lParam});
    if (message == WM_NOTIFY) return CountingWindow::NotifyAnswer;
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterOnce(const char* name, WNDPROC proc) {
    WNDCLASSA wc = {};
    // A class name can be registered once, so a later call with the same name keeps the first
    // procedure.
    if (GetClassInfoA(GetModuleHandleA(nullptr), name, &wc)) return;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}
}  // namespace

void PrepareDialogEnvironment() {
    static bool done = false;
    if (done) return;
    done = true;
    g_hInst = GetModuleHandleA(nullptr);
    FillDialogItemList();
    RegisterHotLinkClass(g_hInst, "HAND", 0);
}

StandInMainWindow::StandInMainWindow(int x, int y, int width, int height) {
    PrepareDialogEnvironment();
    RegisterOnce("TilloryTestMain", DefWindowProcA);
    window_ = CreateWindowExA(0, "TilloryTestMain", "Stand-in", WS_OVERLAPPEDWINDOW | WS_VISIBLE, x, y, width,
                              height, nullptr, nullptr, g_hInst, nullptr);
    g_hWndMain = window_;
    GetWindowRect(window_, &SavedWindowRect);
}

StandInMainWindow::~StandInMainWindow() {
    // Clears the global only if it still holds this window, so a newer main window is not lost.
    if (g_hWndMain == window_) g_hWndMain = nullptr;
    DestroyWindow(window_);
}

CountingWindow::CountingWindow() {
    RegisterOnce("TilloryCounting", CountingProc);
    window_ = CreateWindowExA(0, "TilloryCounting", "Counting", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr,
                              nullptr, GetModuleHandleA(nullptr), nullptr);
    // Drops the messages that creation itself sent, so counting starts from zero.
    g_received[window_].clear();
}

CountingWindow::~CountingWindow() {
    if (IsWindow(window_)) DestroyWindow(window_);
    // Erased after the window is destroyed, because destruction sends messages that would create
    // the entry again. A later window could be given the same handle.
    g_received.erase(window_);
}

int CountingWindow::Count(UINT message) const { return static_cast<int>(Received(message).size()); }

std::vector<CountedMessage> CountingWindow::Received(UINT message) const {
    std::vector<CountedMessage> out;
    auto found = g_received.find(window_);
    if (found == g_received.end()) return out;
    for (const auto& m : found->second)
        if (m.message == message) out.push_back(m);
    return out;
}

WNDPROC CountingWindow::Procedure() { return CountingProc; }
