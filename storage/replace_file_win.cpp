/*
 * Builds the new contents of a file in a temporary and then moves it over the target, with
 * counters that let a plan break or end the work at a chosen point. Create opens the temporary,
 * the caller writes through its handle, Finish flushes and closes it, and Replace moves it.
 * TargetFree and Replace refuse to run unless finished_ says that a closed temporary is waiting.
 * The plan and its counters are shared by the whole process, not held per object.
 */
#include "storage/replace_file_win.h"

#include "storage/log.h"
#include "win_base/wide_path.h"

namespace {
FileFaultPlan g_plan;
int g_writes = 0;
int g_steps = 0;

void Step() {
    // The counter rises before the comparison, so the first step is number 1 and an endAtStep of 0
    // matches nothing.
    if (++g_steps == g_plan.endAtStep) TerminateProcess(GetCurrentProcess(), EndedAtStepExitCode);
}
}  // namespace

void SetFileFaultPlan(const FileFaultPlan& plan) {
    g_plan = plan;
    g_writes = 0;
    g_steps = 0;
}
void ClearFileFaultPlan() { SetFileFaultPlan(FileFaultPlan()); }
int FileWritesSoFar() { return g_writes; }
int FileStepsSoFar() { return g_steps; }

BOOL StorageWriteFile(HANDLE file, const void* data, DWORD size, DWORD* written) {
    Step();
    ++g_writes;
    if (g_plan.failWriteNumber && g_writes == g_plan.failWriteNumber) {
        // A planned short write of 101 bytes puts 50 in the file and still reports success, so
        // only a caller that compares written with size notices. A write of 0 or 1 byte takes the
        // disk-full failure below instead.
        if (g_plan.shortWrite && size > 1) {
            DWORD half = size / 2;
            BOOL ok = WriteFile(file, data, half, written, nullptr);
            return ok;
        }
        *written = 0;
        SetLastError(ERROR_DISK_FULL);
        return FALSE;
    }
    return WriteFile(file, data, size, written, nullptr);
}

bool ReplacingFile::Create(const std::string& target, DWORD access, DWORD share) {
    // Drops what an earlier Create on this object left, while temp_ still names that file.
    Abandon();
    Step();
    if (g_plan.failCreate) {
        SetLastError(ERROR_WRITE_PROTECT);
        return false;
    }
    // A write-protected file is not replaced behind its back (CreateFile
    // would refuse to truncate it in place, too).
    DWORD attributes = GetFileAttributesW(WidePath(target).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    target_ = target;
    temp_ = TemporaryPathFor(target);
    SetFileAttributesW(WidePath(temp_).c_str(), FILE_ATTRIBUTE_NORMAL);  // a stale read-only leftover
    handle_ = CreateFileW(WidePath(temp_).c_str(), access, share, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                          nullptr);
    return handle_ != INVALID_HANDLE_VALUE;
}

bool ReplacingFile::Commit() { return Finish() && Replace(); }

bool ReplacingFile::Finish() {
    if (handle_ == INVALID_HANDLE_VALUE) return false;
    Step();
    bool flushed = !g_plan.failFlush && FlushFileBuffers(handle_);
    if (g_plan.failFlush) SetLastError(ERROR_DISK_FULL);  // delayed writes that found no room
    if (!flushed) LogMessage("ReplacingFile::Commit: FlushFileBuffers: error %lu", GetLastError());
    DWORD error = GetLastError();
    if (!CloseHandle(handle_)) {
        // The first error wins: a failed close gives its own code only when the flush had worked.
        if (flushed) error = GetLastError();
        flushed = false;
    }
    handle_ = INVALID_HANDLE_VALUE;
    finished_ = true;
    if (!flushed) {
        RemoveTemporary();
        SetLastError(error);
    }
    return flushed;
}

bool ReplacingFile::TargetFree() {
    if (!finished_) return false;
    HANDLE target =
        CreateFileW(WidePath(target_).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (target != INVALID_HANDLE_VALUE) {
        // The probe handle is not kept, so the answer holds for this moment only and Replace can
        // still be refused.
        CloseHandle(target);
        return true;
    }
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return true;  // nothing to replace
    LogMessage("ReplacingFile::TargetFree: error %lu", error);
    RemoveTemporary();
    SetLastError(error);
    return false;
}

bool ReplacingFile::Replace() {
    if (!finished_) return false;
    Step();
    bool replaced = false;
    if (g_plan.failReplace) {
        SetLastError(ERROR_ACCESS_DENIED);
    } else {
        replaced = MoveFileExW(WidePath(temp_).c_str(), WidePath(target_).c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (replaced) {
        finished_ = false;
        return true;
    }
    // Read before the log call and the delete, since either may change the last error that the
    // caller will look at.
    DWORD error = GetLastError();
    LogMessage("ReplacingFile::Commit: MoveFileEx: error %lu", error);
    RemoveTemporary();
    SetLastError(error);
    return false;
}

void ReplacingFile::RemoveTemporary() {
    finished_ = false;
    DeleteFileW(WidePath(temp_).c_str());
}

void ReplacingFile::Abandon() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        // Set only so that the test below removes the half-written temporary. After a successful
        // Replace both tests fail and nothing is deleted.
        finished_ = true;
    }
    if (finished_) RemoveTemporary();
}
