/*
 * Starts the function pointer g_ShellExecuteA off at the Windows function ShellExecuteA.
 */
#include "shell/shell_open.h"

#include <shellapi.h>

ShellExecuteFunction g_ShellExecuteA = ShellExecuteA;
