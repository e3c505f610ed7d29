#pragma once
// Replaces the shell-execute call while it lives and records every call.
#include <windows.h>

#include <string>
#include <vector>

struct RecordedShellCall {
    HWND owner;
    bool defaultVerb;
    std::string file;  // in UTF-8
    bool noParameters;
    bool noDirectory;
    int show;
};

class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    const std::vector<RecordedShellCall>& Calls() const;
};
