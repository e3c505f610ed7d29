#include "win_base/find_window_handle.h"

namespace {
// Empty until the Find dialog's object exists: nothing to show or close then.
FindWindowAccess g_access = {nullptr, nullptr};
}  // namespace

void SetFindWindowAccess(FindWindowAccess access) { g_access = access; }

HWND FindDialogWindow() { return g_access.window ? g_access.window() : nullptr; }

void CloseFindDialog() {
    if (g_access.close) g_access.close();
}
