#pragma once
// The exact image of "Options.dta": 813 bytes of fixed fields followed by the
// password verifier block.
#include <cstddef>
#include <cstdint>

constexpr size_t OptionsPathSize = 772;
constexpr size_t OptionsOldFormSize = 813;  // the older form ends after `password`

#pragma pack(push, 1)
struct PasswordVerifier {
    uint32_t iterations;  // PBKDF2-HMAC-SHA256 rounds; 0 with no password set
    uint8_t salt[16];
    uint8_t digest[32];
};

struct OptionsRecord {
    int32_t signature;   // always -3
    int32_t dateFormat;  // 0..3
    int32_t showState;   // 1 normal, 3 maximised
    int32_t exitShowState;
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    char mostRecent[OptionsPathSize];   // stored scrambled
    char password[9];                   // all zero in the current form
    PasswordVerifier passwordVerifier;  // all zero when no password is set
};
#pragma pack(pop)

static_assert(sizeof(PasswordVerifier) == 52, "verifier block");
static_assert(offsetof(OptionsRecord, mostRecent) == 32, "layout");
static_assert(offsetof(OptionsRecord, password) == 804, "layout");
static_assert(offsetof(OptionsRecord, passwordVerifier) == OptionsOldFormSize, "layout");
static_assert(sizeof(OptionsRecord) == OptionsOldFormSize + sizeof(PasswordVerifier), "layout");
