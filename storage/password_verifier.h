#pragma once
// The salted one-way password verifier kept in the options record:
// PBKDF2-HMAC-SHA256, a 16-byte random salt, a 32-byte digest and the
// iteration count stored beside them.
#include <cstddef>
#include <cstdint>

#include "storage/options_record.h"

// Rounds used for a new verifier.  600,000 takes about 1.3 s under Wine on
// the measuring machine: slow for guessing, tolerable once per start.
constexpr uint32_t DefaultPasswordIterations = 600000;

bool Pbkdf2Sha256(const void* password, size_t passwordLength, const uint8_t* salt, size_t saltLength,
                  uint32_t iterations, uint8_t* digest, size_t digestLength);
bool FillRandom(uint8_t* buffer, size_t length);

// An empty text gives the all-zero block (no password).  False when the
// platform could not produce a salt or digest; the block is then unchanged.
bool MakePasswordVerifier(const char* text, PasswordVerifier& verifier);
bool CheckPasswordVerifier(const PasswordVerifier& verifier, const char* text);
bool IsPasswordVerifierSet(const PasswordVerifier& verifier);
// Stored counts from half to twice the count new verifiers get; any other is
// damaged or crafted and is never computed (1 round would make guessing easy,
// millions would freeze the window on every attempt).
bool IsAcceptedPasswordIterations(uint32_t iterations);
// A set verifier that no password can match: a count outside the accepted
// range, or no salt or digest.
bool IsPasswordVerifierDamaged(const PasswordVerifier& verifier);

// Rounds for new verifiers; tests lower it, the program never changes it.
void SetPasswordIterationsForNewVerifiers(uint32_t iterations);
uint32_t PasswordIterationsForNewVerifiers();
