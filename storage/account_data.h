/*
 * Fixes the header's layout so that the struct can be read and written as raw bytes. The asserts
 * stop the build when a checked field moves or the size changes.
 */
#pragma once
// The 128-byte header at the start of every account file.
#include <cstddef>
#include <cstdint>

constexpr unsigned char AccountFileMarker = 0xFE;
constexpr size_t AccountNameSize = 89;  // 88 characters and a zero

#pragma pack(push, 1)
// Packing puts statementBalance at 2 + 89 = 91; natural alignment of the double would move it to
// 96.
struct ACCOUNTDATA {
    unsigned char fileMarker;
    unsigned char reserved1;
    char accountName[AccountNameSize];
    double statementBalance;
    char statementDateKey[9];
    uint16_t statementYear;
    uint16_t statementDayOfYear;
    unsigned char reserved2[16];
};
#pragma pack(pop)

static_assert(sizeof(ACCOUNTDATA) == 128, "ACCOUNTDATA is stored byte for byte");
static_assert(offsetof(ACCOUNTDATA, accountName) == 2, "layout");
static_assert(offsetof(ACCOUNTDATA, statementBalance) == 91, "layout");
static_assert(offsetof(ACCOUNTDATA, statementDateKey) == 99, "layout");
static_assert(offsetof(ACCOUNTDATA, statementYear) == 108, "layout");
static_assert(offsetof(ACCOUNTDATA, statementDayOfYear) == 110, "layout");
static_assert(offsetof(ACCOUNTDATA, reserved2) == 112, "layout");
