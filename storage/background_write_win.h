#pragma once
// One write at a time on a thread of its own: a save fills its next chunk
// while the last one goes to the file, so it costs about what the writing
// alone costs.
#include <windows.h>

class BackgroundWrite {
public:
    BackgroundWrite() = default;
    ~BackgroundWrite();
    BackgroundWrite(const BackgroundWrite&) = delete;
    BackgroundWrite& operator=(const BackgroundWrite&) = delete;

    // Starts writing size bytes of data (which must stay untouched until
    // Wait); a write still in flight is waited for first.  False when no
    // thread could be started: the caller writes itself.
    bool Start(HANDLE file, const void* data, DWORD size);
    // Waits for the write in flight: false when there was none; otherwise
    // ok, written and size tell how it went.
    bool Wait(BOOL& ok, DWORD& written, DWORD& size);

private:
    static DWORD WINAPI Run(LPVOID self);
    HANDLE thread_ = nullptr;
    HANDLE start_ = nullptr;  // set: a job is waiting, or stop_
    HANDLE done_ = nullptr;   // set: the job is done
    bool busy_ = false;
    bool stop_ = false;
    HANDLE file_ = nullptr;
    const void* data_ = nullptr;
    DWORD size_ = 0;
    BOOL ok_ = FALSE;
    DWORD written_ = 0;
};
