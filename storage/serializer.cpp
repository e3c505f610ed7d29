/*
 * Turns typed values into a plain run of bytes and back, whatever the bytes travel through. The
 * Put methods end in WriteRaw and the Get methods in ReadRaw, and a failed call or a short count
 * becomes a numbered exception. Nothing in the stream marks a value's type, so a reader must ask
 * for the same types in the same order as they were written. The memory classes at the end supply
 * the transport from a growing string and from a caller's block.
 */
#include "storage/serializer.h"

#include <cstring>

#include "storage/errors.h"
#include "storage/log.h"

namespace {
void StoreLittleEndian32(unsigned char* out, uint32_t value) {
    // Shifts give the same file on a machine of either byte order: 0x01020304 is stored as 04 03
    // 02 01.
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}
uint32_t LoadLittleEndian32(const unsigned char* in) {
    uint32_t value = 0;
    // The cast comes before the shift because a byte promotes to int, where 0x80 << 24 does not
    // fit.
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(in[i]) << (8 * i);
    return value;
}
void StoreLittleEndian64(unsigned char* out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out[i] = static_cast<unsigned char>(value >> (8 * i));
}
uint64_t LoadLittleEndian64(const unsigned char* in) {
    uint64_t value = 0;
    // Without the 64-bit cast, shifts of 32 and more would exceed the width of an int.
    for (int i = 0; i < 8; ++i) value |= static_cast<uint64_t>(in[i]) << (8 * i);
    return value;
}
}  // namespace

void ByteSinkSerializer::PutBytes(const void* data, uint32_t size) {
    uint32_t written = 0;
    if (!WriteRaw(data, size, &written)) throw ExceptionsSerializer(1);
    if (written != size) throw ExceptionsSerializer(2);
}

void ByteSinkSerializer::PutLong(int32_t value) {
    unsigned char bytes[4];
    StoreLittleEndian32(bytes, static_cast<uint32_t>(value));
    PutBytes(bytes, 4);
}

void ByteSinkSerializer::PutDouble(double value) {
    uint64_t bits;
    // Copies the bit pattern, since reading a double through an integer pointer breaks the
    // aliasing rules.
    std::memcpy(&bits, &value, 8);
    unsigned char bytes[8];
    StoreLittleEndian64(bytes, bits);
    PutBytes(bytes, 8);
}

void ByteSinkSerializer::PutString(const std::string& value) {
    try {
        PutLong(static_cast<int32_t>(value.size()));
    } catch (const ExceptionsSerializer& e) {
        LogMessage("Serializer::PutString Writing length caused Exception");
        ErrorReporter reporter;
        e.ReportError(reporter);
        throw;
    }
    // The length counts bytes and no terminator follows, so "AB" is 02 00 00 00 41 42. An empty
    // string still makes this second raw write, of size 0, which matters when counting to a
    // planned fault.
    PutBytes(value.data(), static_cast<uint32_t>(value.size()));
}

void ByteSinkSerializer::PutBool(bool value) {
    try {
        PutLong(static_cast<int32_t>(value ? SerializedTrue : SerializedFalse));
    } catch (const ExceptionsSerializer& e) {
        LogMessage("Serializer::PutBool Exception");
        ErrorReporter reporter;
        e.ReportError(reporter);
        throw;
    }
}

int32_t ByteSourceDeSerializer::GetLong() {
    unsigned char bytes[4];
    uint32_t read = 0;
    if (!ReadRaw(bytes, 4, &read)) {
        LogMessage("DeSerializer::GetLong: ReadFile failed.");
        throw ExceptionsDeSerializer(2);
    }
    if (read != 4) {
        LogMessage("DeSerializer::GetLong: bytesRead not correct");
        throw ExceptionsDeSerializer(3);
    }
    return static_cast<int32_t>(LoadLittleEndian32(bytes));
}

double ByteSourceDeSerializer::GetDouble() {
    unsigned char bytes[8];
    uint32_t read = 0;
    if (!ReadRaw(bytes, 8, &read)) {
        LogMessage("DeSerializer::GetDouble: ReadFile failed.");
        throw ExceptionsDeSerializer(2);
    }
    if (read != 8) {
        LogMessage("DeSerializer::GetDouble: bytesRead not correct");
        throw ExceptionsDeSerializer(3);
    }
    uint64_t bits = LoadLittleEndian64(bytes);
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

std::string ByteSourceDeSerializer::GetString() {
    int32_t length;
    try {
        length = GetLong();
    } catch (ExceptionBase& e) {
        LogMessage("DeSerializer::GetString: GetLong threw exception.");
        ErrorReporter reporter;
        e.ReportError(reporter);
        throw;
    }
    // A length the rest of the file cannot hold is a truncated file; nothing
    // is reserved for it.
    if (length < 0 || static_cast<uint64_t>(length) > Remaining()) {
        LogMessage("DeSerializer::GetString: bytesRead not correct");
        throw ExceptionsDeSerializer(3);
    }
    std::string text(static_cast<size_t>(length), '\0');
    uint32_t read = 0;
    // An empty string reads 0 bytes into a null pointer, so ReadRaw has to accept that pair.
    if (!ReadRaw(length ? &text[0] : nullptr, static_cast<uint32_t>(length), &read)) {
        LogMessage("DeSerializer::GetString: ReadFile failed.");
        throw ExceptionsDeSerializer(2);
    }
    if (read != static_cast<uint32_t>(length)) {
        LogMessage("DeSerializer::GetString: bytesRead not correct");
        throw ExceptionsDeSerializer(3);
    }
    return text;
}

bool ByteSourceDeSerializer::GetBool() {
    int32_t value;
    try {
        value = GetLong();
    } catch (ExceptionBase& e) {
        LogMessage("DeSerializer::GetBool: GetLong threw exception.");
        ErrorReporter reporter;
        e.ReportError(reporter);
        throw;
    }
    LogMessage("DeSerializer::GetBool boolean %x", static_cast<unsigned>(value));
    // Compared as unsigned because both patterns lie above the int32_t maximum and come out of
    // GetLong negative. Other values, 1 and 0 included, count as corrupt.
    if (static_cast<uint32_t>(value) == SerializedTrue) return true;
    if (static_cast<uint32_t>(value) == SerializedFalse) return false;
    LogMessage("DeSerializer::GetBool: Bool data corrupted.");
    throw ExceptionsDeSerializer(4);
}

bool MemorySerializer::WriteRaw(const void* data, uint32_t size, uint32_t* written) {
    // The countdown fires once: set to 2, it drops to 1 on the first write, reaches 0 and fails
    // the second, then stays at 0 and lets later writes pass.
    if (failAt_ > 0 && --failAt_ == 0) {
        *written = shortWrite_ ? size / 2 : 0;
        bytes_.append(static_cast<const char*>(data), *written);
        // A short write returns true, so PutBytes notices it by the count and throws 2 instead of
        // 1.
        return shortWrite_;
    }
    bytes_.append(static_cast<const char*>(data), size);
    *written = size;
    return true;
}

bool MemoryDeSerializer::ReadRaw(void* data, uint32_t size, uint32_t* read) {
    size_t n = size;
    // Running out is not a failure here: 8 bytes asked with 3 left copies 3 and returns true, and
    // the caller's count check then throws 3. The clamp also keeps position_ from passing size_,
    // so the subtraction cannot wrap.
    if (n > size_ - position_) n = size_ - position_;
    if (n) std::memcpy(data, data_ + position_, n);
    position_ += n;
    *read = static_cast<uint32_t>(n);
    return true;
}
