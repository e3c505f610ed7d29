#pragma once
// Paths and texts are UTF-8 inside the program; Windows' wide calls take
// UTF-16.  A file name Windows allows may hold an unpaired surrogate, so the
// UTF-8 side carries one as its three-byte form and both ways round-trip.
#include <cstddef>
#include <string>

std::u16string Utf8ToUtf16(const std::string& text);  // a byte that is not UTF-8 becomes U+FFFD
std::string Utf16ToUtf8(const std::u16string& text);

// From this length on (in UTF-16 units) a path needs the "\\?\" form: a folder
// is refused from 248 (room for an 8.3 name), a file from 260.
constexpr std::size_t LongPathFrom = 248;

// The "\\?\" form of a full path with backslashes ("C:\..." or "\\server\share\...");
// a shorter path, one already in that form, a device path ("\\.\") and one
// that is not full come back as they are.
std::u16string LongPathForm(const std::u16string& fullPath);
