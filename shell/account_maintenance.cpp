// Account Info and the three password commands of the File and Options menus.
#include <windows.h>

#include "shell/main_window_commands.h"

bool RunAccountMaintenanceCommand(HWND /*window*/, int /*id*/) {
    return false;
}
