#pragma once
// The DLL search order of the process, set before anything else is loaded.

// Restricts DLL search to System32 (the program runs from removable drives).
void RestrictDllSearch();
