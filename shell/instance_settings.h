#pragma once
// Build settings of the single-instance check.  Builds that must exclude each
// other keep the same suffix.

// The main window's class name; the instance mutex is named after it.
constexpr const char* MainClassName = "CheckClass";
// "-" and a fixed GUID in registry text form without braces.
constexpr const char* InstanceMutexSuffix = "-6f1c2a9e-4b7d-4e35-9a08-d3c5e1f27b64";
