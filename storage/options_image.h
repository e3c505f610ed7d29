#pragma once
// The stored form of "Options.dta", independent of how the bytes are read:
// validity, the scrambled text fields and the re-basing of the recent path.
#include <cstddef>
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

enum class OptionsImageKind { Unusable, OldForm, Current };
// Decodes the bytes of an options file as the loader does (before the password
// is turned into a verifier): record in plain form and re-based, the older
// form's plain password in oldPassword, and the mostRecent text before
// re-basing in storedRecent.  Unusable: record untouched.
OptionsImageKind DecodeOptionsImage(const unsigned char* data, size_t size, const char* dataFolderPath,
                                    OptionsRecord& record, std::string& oldPassword, std::string& storedRecent);

// A verifier block as a writer leaves it: all zero (no password), or a round
// count with a salt and a digest that are not all zero.
bool IsVerifierWellFormed(const PasswordVerifier& verifier);
// The block that stands for a password nobody can give.  A damaged options
// file gets it, so that damage never means "no password".
void SetDamagedVerifier(PasswordVerifier& verifier);

enum class OptionsLoadKind { Defaults, Damaged, OldForm, Current };
// What start-up makes of the options file: fileHasBytes is false when there
// was no file or it was empty (Defaults); data and size are the bytes read,
// size 0 when the file could not be read whole.  Defaults and Damaged give the
// default record, Damaged with the damaged verifier; a current form whose
// password fields are not as a writer leaves them keeps its other fields and
// gets the damaged verifier.  oldPassword and storedRecent as for DecodeOptionsImage.
OptionsLoadKind LoadOptionsImage(const unsigned char* data, size_t size, bool fileHasBytes,
                                 const char* dataFolderPath, OptionsRecord& record, std::string& oldPassword,
                                 std::string& storedRecent);
