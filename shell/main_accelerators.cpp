#include "shell/main_accelerators.h"

bool TranslateMainAccelerator(HWND mainWindow, HACCEL accelerators, MSG& msg) {
    if (!TranslateAcceleratorW(mainWindow, accelerators, &msg)) return false;
    // Not dispatched: the cell would take the letter or beep for it.
    if (msg.message == WM_SYSKEYDOWN) DefWindowProcA(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return true;
}
