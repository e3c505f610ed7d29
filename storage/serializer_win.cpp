/*
 * Carries encoded values to and from Win32 files. Writes go to a ReplacingFile, and the caller
 * must call Commit after the last value to put them in place. Reads advance a position that
 * Remaining compares with the size taken at open.
 */
#include "storage/serializer_win.h"

#include "storage/errors.h"
#include "storage/log.h"
#include "storage/open_retry_win.h"
#include "win_base/wide_path.h"

Serializer::Serializer(const std::string& path) {
    // A failure is only logged, since on a first save there may be no file at the path yet.
    if (!SetFileAttributesW(WidePath(path).c_str(), FILE_ATTRIBUTE_NORMAL))
        LogMessage("Serializer::Serializer: SetFileAttributes: error %i", static_cast<int>(GetLastError()));
    if (!file_.Create(path, GENERIC_WRITE, FILE_SHARE_WRITE)) throw ExceptionsSerializer(0);
}

Serializer::~Serializer() { file_.Abandon(); }

bool Serializer::Commit() { return file_.Commit(); }

bool Serializer::WriteRaw(const void* data, uint32_t size, uint32_t* written) {
    DWORD done = 0;
    BOOL ok = StorageWriteFile(file_.Handle(), data, size, &done);
    *written = done;
    return ok != FALSE;
}

DeSerializer::DeSerializer(const std::string& path) {
    handle_ = OpenExistingRetrying(path.c_str(), GENERIC_READ, FILE_SHARE_READ);
    if (handle_ == INVALID_HANDLE_VALUE)
        throw ExceptionsDeSerializer(IsSharingError(GetLastError()) ? DeSerializerFileInUse : 0);
    fileSize_ = GetFileSize(handle_, nullptr);
    // The destructor does not run when a constructor throws, so the handle must be closed here.
    if (fileSize_ == INVALID_FILE_SIZE) {
        CloseHandle(handle_);
        handle_ = INVALID_HANDLE_VALUE;
        throw ExceptionsDeSerializer(1);
    }
}

DeSerializer::~DeSerializer() {
    if (handle_ != INVALID_HANDLE_VALUE && !CloseHandle(handle_))
        LogMessage("DeSerializer::~DeSerializer CloseHandle failed error %i", static_cast<int>(GetLastError()));
    handle_ = INVALID_HANDLE_VALUE;
}

bool DeSerializer::ReadRaw(void* data, uint32_t size, uint32_t* read) {
    DWORD done = 0;
    BOOL ok = ReadFile(handle_, data, size, &done, nullptr);
    *read = done;
    position_ += done;
    return ok != FALSE;
}

// The comparison keeps the unsigned subtraction from wrapping: position 12 in a file of 10 bytes
// gives 0.
uint64_t DeSerializer::Remaining() const { return position_ >= fileSize_ ? 0 : fileSize_ - position_; }
