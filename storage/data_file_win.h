#pragma once
// The one class that touches account files.  It never keeps a file open
// between procedures.  Writing goes to a temporary beside the account file,
// in large chunks, and CloseFile puts it in place only when every byte was written.
#include <windows.h>

#include <vector>

#include "core/trans_record.h"
#include "storage/account_data.h"
#include "storage/app_paths.h"
#include "storage/outcome.h"
#include "storage/replace_file_win.h"

// Every path the program builds fits (the folder was checked at start-up).
constexpr size_t DataFilePathSize = PathBufferSize;

class DataFile {
public:
    DataFile();
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Clears the path buffer and copies path in; false (buffer left empty)
    // when it does not fit.
    bool SetPath(const char* path);
    const char* Path() const { return m_Path; }

    // False when the temporary cannot be made; LastError says why, and the
    // caller tells the user.
    bool OpenFileForWriting(const char* path);
    // On failure ReadFailure holds the message for the caller to show.
    int OpenFileForReading(const char* path);
    // After writing: true only when every write succeeded and the file was
    // put in place; otherwise the old file stays.  After reading: true.
    bool CloseFile();
    // CloseFile after writing, in its steps: the new file whole on disk, then
    // whether the old one can be replaced now, then the replace.  A failed
    // step drops the new file and leaves the old one.
    bool FinishWriting();
    bool TargetCanBeReplaced();
    bool PutInPlace();
    // The Windows error of the last failed write, finish or replace.
    DWORD LastError() const { return m_Error; }
    // Drops a file being written; the old file stays.
    void AbandonFile();

    bool ReadAccountData(ACCOUNTDATA& record);
    bool WriteAccountData(const ACCOUNTDATA& record);
    bool ReadRecord(TransRecord& record);
    bool WriteRecord(const TransRecord& record);
    // The whole file in one read (opened once); false when it cannot be read
    // or is too large to load, and ReadFailure then says so.
    bool ReadWholeFile(const char* path, std::vector<unsigned char>& image);
    long MoveFilePointerPastACCOUNTDATA();
    // What the last failed open for reading or whole-file read has to say;
    // ok after one that succeeded.
    const Outcome& ReadFailure() const { return m_ReadFailure; }
    bool IsOpen() const { return m_hFile != nullptr; }
    bool WriteFailed() const { return m_WriteFailed; }

private:
    bool FlushWriteBuffer();
    bool ReadBytes(void* data, size_t size);

    char* m_Path;
    DWORD m_DesiredAccess = GENERIC_READ | GENERIC_WRITE;
    DWORD m_ShareMode = 0;
    DWORD m_CreationDisposition = OPEN_EXISTING;
    HANDLE m_hFile = nullptr;
    bool m_Writing = false;
    bool m_WriteFailed = false;
    DWORD m_Error = 0;
    Outcome m_ReadFailure;
    ReplacingFile m_Output;
    std::vector<unsigned char> m_Buffer;
    size_t m_BufferUsed = 0;  // bytes waiting to be written
    size_t m_Flushed = 0;     // bytes written to the file so far
    size_t m_ReadPos = 0;     // next unread byte of the buffer
    size_t m_ReadEnd = 0;     // bytes in the buffer from the last ReadFile
};
