#pragma once
// Whether the main window may close: the open account is checked and saved
// first; when its save keeps failing the user chooses to keep trying or to
// close without the latest changes.
#include <windows.h>

bool ReadyToClose(HWND window);
