#pragma once
// What the user is told when "Options.dta" cannot be written: the cause as
// Windows reports it, in plain words (the causes of SaveFailureOf).
#include <windows.h>

#include <string>

// The error given for an options folder that is a file.
constexpr DWORD OptionsFolderIsAFile = ERROR_DIRECTORY;

// error: the Windows error of the failed step.  atExit: the last save of the
// run (nothing is tried again).
std::string SettingsNotSavedText(const std::string& optionsPath, DWORD error, bool atExit);
