#include "core/record_fingerprint.h"

#include <cstring>

namespace {
// FNV-1a: small, stable across builds and runtimes.
struct Fnv {
    uint64_t value = 14695981039346656037ull;
    void Add(const void* data, size_t size) {
        const unsigned char* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value ^= bytes[i];
            value *= 1099511628211ull;
        }
    }
    // A text up to its terminator (or the field's end), and its length, so
    // "ab"+"c" differs from "a"+"bc".
    void AddText(const char* text, size_t field) {
        size_t length = strnlen(text, field);
        Add(text, length);
        unsigned char size = static_cast<unsigned char>(length);
        Add(&size, 1);
    }
};

std::string KeyText(const TransRecord& record) { return std::string(record.dateKey, strnlen(record.dateKey, 8)); }
}  // namespace

uint64_t RecordFingerprint(const TransRecord& record) {
    // The fields only: bytes after a text's terminator are no part of it.
    Fnv hash;
    hash.AddText(record.dateKey, sizeof record.dateKey);
    hash.AddText(record.number, sizeof record.number);
    hash.AddText(record.description, sizeof record.description);
    hash.Add(&record.payment, sizeof record.payment);
    hash.Add(&record.deposit, sizeof record.deposit);
    return hash.value;
}

RecordRef RefOf(const TransRecord& record, size_t position) {
    RecordRef ref;
    ref.position = position;
    ref.dateKey = KeyText(record);
    ref.fingerprint = RecordFingerprint(record);
    return ref;
}

long FindRecord(const std::vector<const TransRecord*>& records, const RecordRef& ref) {
    auto matches = [&ref](const TransRecord& record) {
        return KeyText(record) == ref.dateKey && RecordFingerprint(record) == ref.fingerprint;
    };
    if (ref.position < records.size() && matches(*records[ref.position])) return static_cast<long>(ref.position);
    long found = -1;
    for (size_t i = 0; i < records.size(); ++i) {
        if (!matches(*records[i])) continue;
        if (found >= 0) return -1;
        found = static_cast<long>(i);
    }
    return found;
}
