/*
 * Makes and checks password verifiers with the Windows cryptography functions, which are looked up
 * at run time. Making one draws a fresh salt and derives a digest from it; checking derives a
 * digest again from the stored salt and count and compares the two. Both go through Pbkdf2Sha256,
 * and a false from it or from FillRandom ends the operation without a result. The count for new
 * verifiers is shared state: it also sets which stored counts are accepted.
 */
#include "storage/password_verifier.h"

#include <windows.h>
#include <bcrypt.h>

#include <cstring>

#include "storage/options_image.h"

#include "storage/system_library_win.h"

namespace {
uint32_t g_newIterations = DefaultPasswordIterations;

// bcrypt is not a KnownDLL: its functions come from System32 at run time.
struct Bcrypt {
    decltype(&BCryptOpenAlgorithmProvider) open =
        SystemLibraryFunction<decltype(&BCryptOpenAlgorithmProvider)>("bcrypt.dll", "BCryptOpenAlgorithmProvider");
    decltype(&BCryptDeriveKeyPBKDF2) derive =
        SystemLibraryFunction<decltype(&BCryptDeriveKeyPBKDF2)>("bcrypt.dll", "BCryptDeriveKeyPBKDF2");
    decltype(&BCryptCloseAlgorithmProvider) close = SystemLibraryFunction<decltype(&BCryptCloseAlgorithmProvider)>(
        "bcrypt.dll", "BCryptCloseAlgorithmProvider");
    decltype(&BCryptGenRandom) random =
        SystemLibraryFunction<decltype(&BCryptGenRandom)>("bcrypt.dll", "BCryptGenRandom");
};

// The lookups run once, at the first call; a pointer may be null, so each user tests the ones it
// needs.
const Bcrypt& BcryptFunctions() {
    static const Bcrypt functions;
    return functions;
}
}  // namespace

void SetPasswordIterationsForNewVerifiers(uint32_t iterations) { g_newIterations = iterations; }
uint32_t PasswordIterationsForNewVerifiers() { return g_newIterations; }

bool Pbkdf2Sha256(const void* password, size_t passwordLength, const uint8_t* salt, size_t saltLength,
                  uint32_t iterations, uint8_t* digest, size_t digestLength) {
    const Bcrypt& bcrypt = BcryptFunctions();
    if (!bcrypt.open || !bcrypt.derive || !bcrypt.close) return false;
    BCRYPT_ALG_HANDLE algorithm = nullptr;
    // The PBKDF2 function needs a provider opened with the HMAC flag. A status of 0 is success.
    if (bcrypt.open(&algorithm, BCRYPT_SHA256_ALGORITHM, nullptr, BCRYPT_ALG_HANDLE_HMAC_FLAG) != 0) return false;
    NTSTATUS status =
        bcrypt.derive(algorithm, reinterpret_cast<PUCHAR>(const_cast<void*>(password)),
                      static_cast<ULONG>(passwordLength), const_cast<PUCHAR>(salt), static_cast<ULONG>(saltLength),
                      iterations, digest, static_cast<ULONG>(digestLength), 0);
    bcrypt.close(algorithm, 0);
    return status == 0;
}

bool FillRandom(uint8_t* buffer, size_t length) {
    const Bcrypt& bcrypt = BcryptFunctions();
    // The system generator flag requires the algorithm handle to be null.
    return bcrypt.random &&
           bcrypt.random(nullptr, buffer, static_cast<ULONG>(length), BCRYPT_USE_SYSTEM_PREFERRED_RNG) == 0;
}

bool IsPasswordVerifierSet(const PasswordVerifier& verifier) {
    // The struct is packed, so all 52 bytes are data and there is no padding to mislead the scan.
    // A single non-zero byte makes the block count as set.
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&verifier);
    for (size_t i = 0; i < sizeof verifier; ++i)
        if (bytes[i]) return true;
    return false;
}

// The range moves with the count for new verifiers: at 600000 it is 300000 to 1200000, so after
// lowering the count to 1000 a verifier made with 600000 is refused.
bool IsAcceptedPasswordIterations(uint32_t iterations) {
    return IsAcceptedIterations(iterations, g_newIterations);
}

bool IsPasswordVerifierDamaged(const PasswordVerifier& verifier) {
    return IsPasswordVerifierSet(verifier) && !IsVerifierWellFormed(verifier, g_newIterations);
}

bool MakePasswordVerifier(const char* text, PasswordVerifier& verifier) {
    if (!text || !*text) {
        std::memset(&verifier, 0, sizeof verifier);
        return true;
    }
    // A verifier that could never be checked is not made.
    if (!IsAcceptedPasswordIterations(g_newIterations)) return false;
    // Built in a local block and copied at the end, so a failure leaves the caller's verifier as
    // it was.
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

// False also when no password is set, so a caller has to ask IsPasswordVerifierSet to tell that
// from a wrong password.
bool CheckPasswordVerifier(const PasswordVerifier& verifier, const char* text) {
    if (!IsPasswordVerifierSet(verifier) || !text) return false;
    // Has to come before the derivation, which would otherwise run with whatever count the block
    // holds.
    if (IsPasswordVerifierDamaged(verifier)) return false;
    uint8_t digest[sizeof verifier.digest];
    if (!Pbkdf2Sha256(text, std::strlen(text), verifier.salt, sizeof verifier.salt, verifier.iterations, digest,
                      sizeof digest))
        return false;
    // Every byte is compared, whatever the first difference, so timing tells nothing.
    unsigned char difference = 0;
    // A differing bit, once set, stays set, so the result is 0 only when all 32 bytes agree.
    for (size_t i = 0; i < sizeof digest; ++i) difference |= digest[i] ^ verifier.digest[i];
    SecureZeroMemory(digest, sizeof digest);
    return difference == 0;
}
