/*
 * Builds the main window for a test under a CBT hook that notes how its children were requested,
 * and can later swap in a window procedure that swallows commands. Both callbacks are plain
 * functions, so they reach the running test through file-level pointers, and a null pointer
 * switches the recording off. SetUp points the options path into the test's own folder, Create
 * fills the options record before making the window, and Destroy has to run before TearDown wipes
 * that path.
 */
#include "main_window_fixture.h"
#include "workflows/options_commands.h"

#include <cstring>

namespace {
WNDPROC g_realMainProc;
std::vector<int>* g_recorded;

LRESULT CALLBACK RecordingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && g_recorded) {
        g_recorded->push_back(LOWORD(wParam));
        return 0;
    }
    return CallWindowProcA(g_realMainProc, hWnd, message, wParam, lParam);
}

bool g_classRegistered;
std::vector<CreatedChild>* g_created;

LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_CREATEWND && g_created) {
        const CREATESTRUCTA* cs = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        // The null check matters while g_hWndMain is still unset: a top-level window has no parent
        // either and would otherwise match.
        if (cs->hwndParent && cs->hwndParent == g_hWndMain) {
            CreatedChild child;
            // A class can be given as an atom instead of a string pointer; a zero high word marks
            // that, and copying it as text would read an invalid address.
            child.className = HIWORD(reinterpret_cast<ULONG_PTR>(cs->lpszClass)) ? cs->lpszClass : "#atom";
            child.text = cs->lpszName && HIWORD(reinterpret_cast<ULONG_PTR>(cs->lpszName)) ? cs->lpszName : "";
            child.style = static_cast<DWORD>(cs->style);
            child.exStyle = cs->dwExStyle;
            child.id = static_cast<int>(reinterpret_cast<INT_PTR>(cs->hMenu));
            child.x = cs->x;
            child.y = cs->y;
            child.width = cs->cx;
            child.height = cs->cy;
            g_created->push_back(child);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}
}  // namespace

TempFolder::TempFolder() {
    char base[MAX_PATH] = {};
    GetTempPathA(sizeof base, base);
    static int counter;
    path_ = std::string(base) + "tillory_shell_" + std::to_string(GetCurrentProcessId()) + "_" +
            std::to_string(++counter) + "\\";
    // Wine gives process ids again in later runs: a folder left by a run
    // that stopped early must not lend this test its files.
    RemoveTree(path_.substr(0, path_.size() - 1));
    CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() { RemoveTree(path_.substr(0, path_.size() - 1)); }

void MainWindowTest::SetUp() {
    // Where the window's destruction saves the options.
    CopyToBuffer(OptionsFilePath, (temp.Path() + "Options.dta").c_str());
    LoadOptions(OptionsFilePath, temp.Path().c_str());
}

void MainWindowTest::TearDown() {
    Destroy();
    std::memset(OptionsFilePath, 0, sizeof OptionsFilePath);
}

HWND MainWindowTest::Create(int exitShowState, bool skipFirstPaint) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    // The class stays registered for the whole process, and registering the same name again would
    // fail, so later tests skip this.
    if (!g_classRegistered) {
        RegisterMainClass(instance);
        g_classRegistered = true;
    }
    OptionsRecord& options = OptionsData();
    options.signature = -3;
    options.showState = 1;
    options.exitShowState = exitShowState;
    options.left = storedPlace.left;
    options.top = storedPlace.top;
    options.width = storedPlace.right - storedPlace.left;
    options.height = storedPlace.bottom - storedPlace.top;
    FirstPaintPending = !skipFirstPaint;
    ViewMenuId = 1012;
    created.clear();
    g_created = &created;
    HHOOK hook = SetWindowsHookExA(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
    window = CreateMainWindow(instance, SW_SHOWNORMAL);
    UnhookWindowsHookEx(hook);
    g_created = nullptr;
    // Handles the pending paint while FirstPaintPending is false, so a test starts with that paint
    // behind it.
    if (skipFirstPaint) PumpMessages();
    return window;
}

void MainWindowTest::Destroy() {
    if (window && IsWindow(window)) {
        if (g_recorded == &commands) {
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_realMainProc));
            g_recorded = nullptr;
        }
        DestroyWindow(window);
    }
    window = nullptr;
    PumpMessages();  // drops the quit message of WM_DESTROY
}

RECT MainWindowTest::ClientRectOf(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    // Null stands for screen coordinates, and the rectangle is converted as two points, its top
    // left and bottom right corners.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void MainWindowTest::RecordCommands() {
    g_recorded = &commands;
    g_realMainProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
}
