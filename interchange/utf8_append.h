#pragma once
// UTF-8 is written in three places (code page 1252, byte-order-mark
// decoding, wide paths); one encoder serves them all.
#include <string>

// Appends the UTF-8 form of code (up to U+10FFFF; a lone surrogate as its
// three-byte form, which the wide paths rely on to round-trip).
void AppendUtf8(char32_t code, std::string& out);
