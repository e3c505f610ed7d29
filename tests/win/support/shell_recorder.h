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
    // result: what each call returns (above 32 is success, 31 "no program for it").
    explicit ShellRecorder(INT_PTR result = 33);
    ~ShellRecorder();
    const std::vector<RecordedShellCall>& Calls() const;
};
