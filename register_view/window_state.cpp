#include "register_view/window_state.h"

WindowState* StateOf(HWND mainWindow) {
    if (!mainWindow) return nullptr;
    return reinterpret_cast<WindowState*>(GetWindowLongPtrA(mainWindow, GWLP_USERDATA));
}

void SetStateOf(HWND mainWindow, WindowState* state) {
    SetWindowLongPtrA(mainWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
}
