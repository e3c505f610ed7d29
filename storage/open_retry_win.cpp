/*
 * Tries an open of an existing file again while another program's hold refuses it, and gives up at
 * once on other errors.
 */
#include "storage/open_retry_win.h"
#include "win_base/wide_path.h"

namespace {
constexpr int Attempts = 30;
constexpr DWORD PauseMs = 50;
}  // namespace

bool IsSharingError(DWORD error) { return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION; }

HANDLE OpenExistingRetrying(const char* path, DWORD access, DWORD share) {
    for (int attempt = 1;; ++attempt) {
        HANDLE handle = CreateFileW(WidePath(path).c_str(), access, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle != INVALID_HANDLE_VALUE) return handle;
        DWORD error = GetLastError();
        // No pause follows the last try: 30 tries have 29 pauses, 1450 ms of sleep.
        if (!IsSharingError(error) || attempt == Attempts) {
            SetLastError(error);
            return INVALID_HANDLE_VALUE;
        }
        Sleep(PauseMs);
    }
}
