#pragma once
// Files that Windows programs write in UTF-16: told by their byte-order mark.
#include <string>

// The bytes of a file as the readers take text: UTF-16 (little or big endian,
// by its byte-order mark) becomes UTF-8 with a byte-order mark; anything else
// is returned as it is (UTF-8, with or without a mark, or the code page).
// A lone surrogate becomes U+FFFD; an odd last byte is dropped.
std::string DecodedText(const std::string& bytes);
