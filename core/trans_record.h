#pragma once
// One transaction: the same 128 bytes in memory and in the account file.
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TransRecord {
    char reconciled[2];  // "R\0" or two zero bytes
    char dateKey[9];     // yyyymmdd and a zero; first byte 0 when undated
    uint16_t year;
    uint16_t dayOfYear;
    char number[5];        // Num text, at most 4 characters
    uint16_t numberValue;  // atoi of number, truncated to 16 bits
    char description[90];  // at most 88 characters typed
    double payment;
    double deposit;
};
#pragma pack(pop)

static_assert(sizeof(TransRecord) == 128, "TransRecord is stored byte for byte");
static_assert(offsetof(TransRecord, reconciled) == 0, "layout");
static_assert(offsetof(TransRecord, dateKey) == 2, "layout");
static_assert(offsetof(TransRecord, year) == 11, "layout");
static_assert(offsetof(TransRecord, dayOfYear) == 13, "layout");
static_assert(offsetof(TransRecord, number) == 15, "layout");
static_assert(offsetof(TransRecord, numberValue) == 20, "layout");
static_assert(offsetof(TransRecord, description) == 22, "layout");
static_assert(offsetof(TransRecord, payment) == 112, "layout");
static_assert(offsetof(TransRecord, deposit) == 120, "layout");

inline bool IsReconciled(const TransRecord& r) { return r.reconciled[0] == 'R'; }
