#pragma once
// The calculator command's parts, apart so they can be tried on their own.
#include <windows.h>

#include <string>

// The system calculator's full path (System32), or "" when the system folder
// cannot be read.
std::string CalculatorPath();
// Starts the program at applicationPath with the command line "calc"; on
// failure the "Unable to load calc.exe." message over owner.  True if started.
bool LaunchCalculatorFrom(HWND owner, const std::string& applicationPath);
