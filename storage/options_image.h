#pragma once
// The stored form of "Options.dta", independent of how the bytes are read:
// validity, the scrambled text fields and the re-basing of the recent path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/options_record.h"

extern const unsigned char OptionsKey[9];

void SetDefaultOptions(OptionsRecord& record);
bool IsUsableOptionsSize(size_t size);  // the older 813-byte form or the whole record
bool IsValidOptionsRecord(const OptionsRecord& record);

// Stored form of mostRecent: each byte up to and including the terminator
// minus the key (first eight key bytes, cycling), filler after it.
void ScrambleMostRecent(char (&field)[OptionsPathSize]);
// Back to plain form; everything after the terminator becomes zero.  A field
// with no terminator (damaged) becomes empty.  False in that case.
bool UnscrambleMostRecent(char (&field)[OptionsPathSize]);
// The older form's password: byte i plus key byte i; at most 8 characters.
std::string UnscrambleOldPassword(const char (&field)[9]);

// A name that can only mean a file inside the folder it is put in.
bool IsPlainFileName(const std::string& name);
// Keeps the final file name of mostRecent (after the last "\" or "/") and puts
// the data folder in front.  A name that is not a plain file name, or a result
// that does not fit the field, leaves no recent account (all zeros).
void RebaseMostRecent(char (&field)[OptionsPathSize], const char* dataFolderPath);

// Settings a damaged copy could not give: they take their defaults.
struct OptionsResets {
    bool dateFormat = false;
    bool windowState = false;  // showState or exitShowState
    bool mostRecent = false;
    bool Any() const { return dateFormat || windowState || mostRecent; }
};

enum class OptionsImageKind { Unusable, OldForm, Current };
// One copy of the options file, decoded field by field as the loader takes it.
struct DecodedOptions {
    OptionsImageKind kind = OptionsImageKind::Unusable;  // Unusable: a size no writer leaves
    OptionsRecord record = {};                           // plain and re-based; a damaged field holds its default
    OptionsResets resets;
    bool damaged = false;           // anything not as a writer leaves it, the signature included
    bool passwordIntact = false;    // `password` and the verifier as a writer leaves them
    std::string oldPassword;        // the older form's password, plain
    char oldPasswordField[9] = {};  // and as stored (scrambled)
    std::string storedRecent;       // mostRecent before re-basing
};
// newIterations: the round count new verifiers get (a stored count far from it
// is damage, see IsAcceptedIterations).
DecodedOptions DecodeOptionsImage(const unsigned char* data, size_t size, const char* dataFolderPath,
                                  uint32_t newIterations);

// Stored counts from half to twice the count new verifiers get.
bool IsAcceptedIterations(uint32_t stored, uint32_t newIterations);
// A verifier block as a writer leaves it: all zero (no password), or an
// accepted round count with a salt and a digest that are not all zero.
bool IsVerifierWellFormed(const PasswordVerifier& verifier, uint32_t newIterations);
