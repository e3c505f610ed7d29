#pragma once
// The typed value encoding of the account-info side file: 32-bit integers,
// doubles, length-prefixed strings and two fixed boolean patterns, little-endian,
// one after the other.  The byte transport is left to the derived classes
// (Win32 handles in serializer_win.h, memory buffers below).
#include <cstdint>
#include <string>

constexpr uint32_t SerializedTrue = 0xFAB1FAB2u;
constexpr uint32_t SerializedFalse = 0xBAD1BAD2u;

class ISerializer {
public:
    virtual void PutLong(int32_t value) = 0;
    virtual void PutDouble(double value) = 0;
    virtual void PutString(const std::string& value) = 0;
    virtual void PutBool(bool value) = 0;

protected:
    ~ISerializer() = default;
};

class IDeSerializer {
public:
    virtual int32_t GetLong() = 0;
    virtual double GetDouble() = 0;
    virtual std::string GetString() = 0;
    virtual bool GetBool() = 0;

protected:
    ~IDeSerializer() = default;
};

// The encoding on top of a raw byte sink; throws ExceptionsSerializer 1 when
// the sink reports failure, 2 when it took fewer bytes than asked.
class ByteSinkSerializer : public ISerializer {
public:
    void PutLong(int32_t value) override;
    void PutDouble(double value) override;
    void PutString(const std::string& value) override;
    void PutBool(bool value) override;

protected:
    ~ByteSinkSerializer() = default;
    // false when the write itself failed; *written is the count taken.
    virtual bool WriteRaw(const void* data, uint32_t size, uint32_t* written) = 0;

private:
    void PutBytes(const void* data, uint32_t size);
};

// The decoding on top of a raw byte source; throws ExceptionsDeSerializer
// 2 (read failed), 3 (file ends inside a value) and 4 (bad boolean).
class ByteSourceDeSerializer : public IDeSerializer {
public:
    int32_t GetLong() override;
    double GetDouble() override;
    std::string GetString() override;
    bool GetBool() override;

protected:
    ~ByteSourceDeSerializer() = default;
    virtual bool ReadRaw(void* data, uint32_t size, uint32_t* read) = 0;
    // Bytes left after the current position.
    virtual uint64_t Remaining() const = 0;
};

// In-memory pair: the portable form used by the loaders' decoding, by tests
// and by fuzzing.
class MemorySerializer : public ByteSinkSerializer {
public:
    const std::string& Bytes() const { return bytes_; }
    // Makes the n-th raw write from now fail (1 = the next; 0 never), either
    // reported as a failure or as success with half the bytes taken.
    void FailWriteNumber(int n, bool shortWrite = false) {
        failAt_ = n;
        shortWrite_ = shortWrite;
    }

protected:
    bool WriteRaw(const void* data, uint32_t size, uint32_t* written) override;

private:
    std::string bytes_;
    int failAt_ = 0;
    bool shortWrite_ = false;
};

class MemoryDeSerializer : public ByteSourceDeSerializer {
public:
    MemoryDeSerializer(const void* data, size_t size)
        : data_(static_cast<const unsigned char*>(data)), size_(size) {}
    size_t Position() const { return position_; }

protected:
    bool ReadRaw(void* data, uint32_t size, uint32_t* read) override;
    uint64_t Remaining() const override { return size_ - position_; }

private:
    const unsigned char* data_;
    size_t size_;
    size_t position_ = 0;
};
