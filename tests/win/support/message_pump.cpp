/*
 * Offers each message to drop first, then to the Find window, looked up afresh since a message may
 * open or close it.
 */
#include "win/support/message_pump.h"

#include "win_base/find_window_handle.h"

void PumpMessages(bool (*drop)(const MSG&)) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (drop && drop(msg)) continue;
        HWND find = FindDialogWindow();
        if (find && IsDialogMessageW(find, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
