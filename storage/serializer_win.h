#pragma once
// The typed encoding on Win32 file handles, one WriteFile or ReadFile per value.
#include <windows.h>

#include <string>

#include "storage/replace_file_win.h"
#include "storage/serializer.h"

// Writes into a temporary beside the path; Commit puts it in place.  Without a
// Commit (an exception on the way) the file at the path stays as it was.
class Serializer : public ByteSinkSerializer {
public:
    explicit Serializer(const std::string& path);  // throws ExceptionsSerializer 0
    ~Serializer();
    Serializer(const Serializer&) = delete;
    Serializer& operator=(const Serializer&) = delete;
    bool Commit();

protected:
    bool WriteRaw(const void* data, uint32_t size, uint32_t* written) override;

private:
    ReplacingFile file_;
};

class DeSerializer : public ByteSourceDeSerializer {
public:
    explicit DeSerializer(const std::string& path);  // throws ExceptionsDeSerializer 0 or 1
    ~DeSerializer();
    DeSerializer(const DeSerializer&) = delete;
    DeSerializer& operator=(const DeSerializer&) = delete;

protected:
    bool ReadRaw(void* data, uint32_t size, uint32_t* read) override;
    uint64_t Remaining() const override;

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
    DWORD fileSize_ = INVALID_FILE_SIZE;
    DWORD position_ = 0;
};
