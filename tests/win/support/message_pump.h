#pragma once
// The one message pump of the Win32 tests and benchmarks.
#include <windows.h>

// Handles every message waiting on this thread's queue as the program's own
// loop does (the Find window's keys through IsDialogMessage first, the rest
// translated and dispatched) and returns when the queue is empty; it does not
// wait.  A message for which `drop` answers true is taken off unhandled.
void PumpMessages(bool (*drop)(const MSG&) = nullptr);
