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

std::string InstanceMutexName() {
    return std::string(MainClassName) + InstanceMutexSuffix;
}

void ActivateRunningCopy() {
    LONG value = SharedMainWindow;
    if (value == 0) return;  // the first copy has not published its window yet
    HWND other = reinterpret_cast<HWND>(static_cast<LONG_PTR>(value));
    if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
    SetForegroundWindow(other);
    EnableWindow(other, TRUE);
    LogMessage("hOther %i  hGlobal %i", static_cast<int>(value), static_cast<int>(value));
}
