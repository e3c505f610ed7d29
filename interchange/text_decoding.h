#pragma once
// A file's bytes as text: Windows programs write UTF-16 with a byte-order
// mark, others UTF-8 with or without one, older ones the system's code page.
#include <string>

enum class ByteOrderMark { None, Utf8, Utf16Le, Utf16Be };

ByteOrderMark ByteOrderMarkOf(const std::string& bytes);

// UTF-16 (little or big endian, by its mark) as UTF-8 that begins with
// UTF-8's mark, so later steps know it is UTF-8; a lone surrogate or an odd
// last byte becomes U+FFFD.  Other bytes are given back as they are.
std::string DecodedText(const std::string& bytes);

// True when text begins with UTF-8's byte-order mark.
bool HasUtf8Mark(const std::string& text);
