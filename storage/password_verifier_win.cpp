#include "storage/password_verifier.h"

#include <windows.h>
#include <bcrypt.h>

#include <cstring>

namespace {
uint32_t g_newIterations = DefaultPasswordIterations;
}

void SetPasswordIterationsForNewVerifiers(uint32_t iterations) { g_newIterations = iterations; }

bool Pbkdf2Sha256(const void* password, size_t passwordLength, const uint8_t* salt, size_t saltLength,
                  uint32_t iterations, uint8_t* digest, size_t digestLength) {
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG) != 0)
        return false;
    NTSTATUS status = BCryptDeriveKeyPBKDF2(
        algorithm, reinterpret_cast<PUCHAR>(const_cast<void*>(password)), static_cast<ULONG>(passwordLength),
        const_cast<PUCHAR>(salt), static_cast<ULONG>(saltLength), iterations, digest,
        static_cast<ULONG>(digestLength), 0);
    BCryptCloseAlgorithmProvider(algorithm, 0);
    return status == 0;
}

bool FillRandom(uint8_t* buffer, size_t length) {
    return BCryptGenRandom(nullptr, buffer, static_cast<ULONG>(length), BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}

bool IsPasswordVerifierSet(const PasswordVerifier& verifier) {
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&verifier);
    for (size_t i = 0; i < sizeof verifier; ++i)
        if (bytes[i]) return true;
    return false;
}

bool MakePasswordVerifier(const char* text, PasswordVerifier& verifier) {
    if (!text || !*text) {
        std::memset(&verifier, 0, sizeof verifier);
        return true;
    }
    PasswordVerifier made = {};
    made.iterations = g_newIterations;
    if (!FillRandom(made.salt, sizeof made.salt) ||
        !Pbkdf2Sha256(text, std::strlen(text), made.salt, sizeof made.salt, made.iterations, made.digest,
                      sizeof made.digest)) {
        SecureZeroMemory(&made, sizeof made);
        return false;
    }
    verifier = made;
    return true;
}

bool CheckPasswordVerifier(const PasswordVerifier& verifier, const char* text) {
    if (!IsPasswordVerifierSet(verifier) || !text) return false;
    if (verifier.iterations == 0 || verifier.iterations > MaxPasswordIterations) return false;
    uint8_t digest[sizeof verifier.digest];
    if (!Pbkdf2Sha256(text, std::strlen(text), verifier.salt, sizeof verifier.salt, verifier.iterations, digest,
                      sizeof digest))
        return false;
    // Every byte is compared, whatever the first difference, so timing tells nothing.
    unsigned char difference = 0;
    for (size_t i = 0; i < sizeof digest; ++i) difference |= digest[i] ^ verifier.digest[i];
    SecureZeroMemory(digest, sizeof digest);
    return difference == 0;
}
