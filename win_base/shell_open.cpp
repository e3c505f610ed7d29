/*
 * Points g_ShellExecuteW at the system's own function from the start.
 */
#include "win_base/shell_open.h"

#include <shellapi.h>

ShellExecuteFunction g_ShellExecuteW = ShellExecuteW;
