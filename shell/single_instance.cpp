#include "shell/single_instance.h"

#include "shell/instance_settings.h"
#include "storage/log.h"

// One 4-byte value in a section every process of this image maps to the same
// memory (GCC ignores the MSVC data_seg pragma, so the section is named here).
volatile LONG SharedMainWindow __attribute__((section(".shared"), shared)) = 0;

SingleInstance g_SingleInstance;

HandleOwner::~HandleOwner() {
    if (handle_) CloseHandle(handle_);
}

bool SingleInstance::AnotherCopyRuns(const char* mutexName) {
    handle_ = CreateMutexA(nullptr, TRUE, mutexName);
    DWORD error = GetLastError();
    // Only the mutex's existence matters; it is never held.
    if (handle_) ReleaseMutex(handle_);
    return error == ERROR_ALREADY_EXISTS;
}

std::string InstanceMutexName() { return std::string(MainClassName) + InstanceMutexSuffix; }

namespace {
// The running copy's main window: published in the shared section by a copy
// of this same image, or found by its class when the running copy is another
// image (a copy of Tillory in another folder).
HWND RunningMainWindow() {
    LONG value = SharedMainWindow;
    HWND shared = reinterpret_cast<HWND>(static_cast<LONG_PTR>(value));
    if (value != 0 && IsWindow(shared)) return shared;
    return FindWindowA(MainClassName, nullptr);
}

bool IsOwnedBy(HWND window, HWND owner) {
    for (HWND up = GetWindow(window, GW_OWNER); up; up = GetWindow(up, GW_OWNER))
        if (up == owner) return true;
    return false;
}

// The window the user must answer first: the last active popup of the main
// window, or else a visible, enabled window of its thread that it owns (a
// modal dialog is enabled while its owner is not).
HWND FrontWindowOf(HWND main) {
    HWND popup = GetLastActivePopup(main);
    if (popup && popup != main && IsWindowVisible(popup) && IsWindowEnabled(popup)) return popup;
    if (IsWindowEnabled(main)) return main;
    struct Search {
        HWND main, found;
    } search{main, nullptr};
    EnumThreadWindows(
        GetWindowThreadProcessId(main, nullptr),
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (!IsWindowVisible(window) || !IsWindowEnabled(window) || !IsOwnedBy(window, s->main)) return TRUE;
            s->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found ? search.found : main;
}
}  // namespace

void ActivateRunningCopy(DWORD waitMs) {
    constexpr DWORD PollMs = 50;
    DWORD started = GetTickCount();
    HWND other = RunningMainWindow();
    while (!other && GetTickCount() - started < waitMs) {
        Sleep(PollMs);
        other = RunningMainWindow();
    }
    if (!other) {
        // Nothing can come forward, so without a word the start would look ignored.
        MessageBoxA(nullptr,
                    "Tillory is already running, but its window cannot be brought to the front: it has not "
                    "opened yet.\n\nIf Tillory shows a message, answer it. Otherwise wait a moment and start "
                    "Tillory again.",
                    "Tillory", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Found before the restore, which activates the main window itself.
    HWND front = FrontWindowOf(other);
    if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
    // A window the running dialog has disabled stays disabled.
    SetForegroundWindow(front);
    LogMessage("hOther %p  front %p", static_cast<void*>(other), static_cast<void*>(front));
}
