#pragma once
// Win32 side of whole-file replacement, and the seam that lets tests fail the
// n-th write, the flush or the final replace.
#include <windows.h>

#include <string>

#include "storage/replace_file.h"

struct FileFaultPlan {
    int failWriteNumber = 0;  // the n-th WriteFile from now fails (1 = the next); 0 none
    bool shortWrite = false;  // that write reports success but writes half its bytes
    bool failFlush = false;
    bool failReplace = false;
    bool failCreate = false;  // creating the temporary fails
    // The process ends at once, as a kill ends it, just before its n-th step
    // through the seam (creating a temporary, a write, a flush, a replace);
    // 0 never.  Its exit code is then EndedAtStepExitCode.
    int endAtStep = 0;
};
constexpr UINT EndedAtStepExitCode = 86;
void SetFileFaultPlan(const FileFaultPlan& plan);
void ClearFileFaultPlan();
int FileWritesSoFar();  // WriteFile calls through the seam since the last plan
int FileStepsSoFar();   // steps (see endAtStep) through the seam since the last plan

// WriteFile through the fault seam.
BOOL StorageWriteFile(HANDLE file, const void* data, DWORD size, DWORD* written);

class ReplacingFile {
public:
    ReplacingFile() = default;
    ~ReplacingFile() { Abandon(); }
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates (or empties) the temporary beside target; false with GetLastError set.
    bool Create(const std::string& target, DWORD access, DWORD share);
    HANDLE Handle() const { return handle_; }
    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    // Flushes and closes the temporary, then puts it in the target's place.
    // On any failure the target stays as it was and the temporary is removed.
    bool Commit();
    // Commit in its steps, for a caller with work between them: Finish
    // flushes and closes the temporary, TargetFree tells whether the target
    // can be replaced now (no other program holds it), Replace puts the
    // temporary in its place.  Each failure removes the temporary and leaves
    // GetLastError set.
    bool Finish();
    bool TargetFree();
    bool Replace();
    // Closes and removes the temporary; the target is untouched.
    void Abandon();

private:
    void RemoveTemporary();

    HANDLE handle_ = INVALID_HANDLE_VALUE;
    bool finished_ = false;  // the temporary is whole and closed, not yet in place
    std::string target_;
    std::string temp_;
};
