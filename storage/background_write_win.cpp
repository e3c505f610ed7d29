/*
 * Hands one file write at a time to a worker thread. Start stores the job and sets start_, Run
 * carries it out, stores the result and sets done_, and Wait collects it. The job and result
 * fields need no lock of their own because the two events pass them back and forth.
 */
#include "storage/background_write_win.h"

#include "storage/replace_file_win.h"

BackgroundWrite::~BackgroundWrite() {
    BOOL ok;
    DWORD written, size;
    // Without this wait, Run could see stop_ before taking up a job just handed over and drop its
    // write.
    Wait(ok, written, size);
    if (thread_) {
        stop_ = true;
        SetEvent(start_);
        // At exit the thread may already be gone with the process.
        WaitForSingleObject(thread_, 2000);
        CloseHandle(thread_);
    }
    if (start_) CloseHandle(start_);
    if (done_) CloseHandle(done_);
}

bool BackgroundWrite::Start(HANDLE file, const void* data, DWORD size) {
    BOOL ok;
    DWORD written, previous;
    Wait(ok, written, previous);
    if (!thread_) {
        // Both events reset themselves, so one signal lets one wait through.
        start_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        done_ = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        if (start_ && done_) thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        if (!thread_) return false;
    }
    file_ = file;
    data_ = data;
    size_ = size;
    busy_ = true;
    SetEvent(start_);
    return true;
}

bool BackgroundWrite::Wait(BOOL& ok, DWORD& written, DWORD& size) {
    if (!busy_) return false;
    WaitForSingleObject(done_, INFINITE);
    busy_ = false;
    ok = ok_;
    written = written_;
    size = size_;
    return true;
}

DWORD WINAPI BackgroundWrite::Run(LPVOID self) {
    BackgroundWrite& me = *static_cast<BackgroundWrite*>(self);
    for (;;) {
        WaitForSingleObject(me.start_, INFINITE);
        if (me.stop_) return 0;
        me.written_ = 0;
        me.ok_ = StorageWriteFile(me.file_, me.data_, me.size_, &me.written_);
        SetEvent(me.done_);
    }
}
